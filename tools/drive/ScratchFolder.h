#pragma once

#include <string>

namespace orvane {

// A temporary folder that goes when this does.
struct ScratchFolder {
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  std::string operator/(const std::string& name) const { return path + "/" + name; }

  std::string path;
};

}  // namespace orvane
