#pragma once

#include "host/content/Package.h"

namespace orvane {

// A version that cannot be taken, whatever the network does. It is remembered and not asked for again.
class RefusedVersion : public ContentError {
 public:
  using ContentError::ContentError;
};

// The checks on what a content host says, before anything is done with it. They throw ContentError.
class RemoteManifest {
 public:
  static constexpr int64_t kMaxTextSize = 2 << 20;

  // A version or a file's name: letters, digits, '_', '-' and inner dots.
  static void CheckName(std::string_view name);

  // Reads the manifest of `version`, which has to be able to stand in for the built-in package, and to leave
  // its settings as they are. A manifest that is JSON and fails is RefusedVersion.
  static std::shared_ptr<const Package> Read(std::string_view text, std::string_view version,
                                             const Package& builtIn, const Package::Locator& locate);

 private:
  static std::shared_ptr<const Package> ReadJson(std::string_view text, std::string_view version,
                                                 const Package& builtIn, const Package::Locator& locate);
};

}  // namespace orvane
