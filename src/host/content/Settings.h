#pragma once

#include <string>

namespace orvane {

// The build's settings: the flat JSON object in the asset "Settings" of the built-in package, whatever update
// is mounted. An unknown key throws ContentError.
class Settings {
 public:
  static std::string Text(const std::string& key);
  static int Number(const std::string& key);
  static bool Has(const std::string& key);

  // The service address under `hostKey` with `path` added. Empty while the setting is, which means: no
  // request.
  static std::string Address(const std::string& hostKey, const std::string& path);
  // The same for a service that carries the player's identity or token: an address that is not https counts
  // as empty, with a line in the log. Loopback http passes only while "allowLoopbackHttp" is 1.
  static std::string SecureAddress(const std::string& hostKey, const std::string& path);

  // Replaces a text, or a number written as text, for the rest of the run.
  static void Override(const std::string& key, std::string text);
};

}  // namespace orvane
