#pragma once

#include <nlohmann/json.hpp>

#include "support/LoopbackServer.h"

namespace orvane {

// A content host whose package starts as a copy of the built-in one. It serves only the files that were put.
class ContentHost {
 public:
  ContentHost();

  static std::string BuiltInText(const std::string& fileName);
  static std::string BuiltInVersion();
  static std::string PathOf(const std::string& fileName);
  static std::string VersionPath();
  static std::string ManifestPath(const std::string& version);

  // Adds a text asset, or replaces an asset's file, with the file's stem as its address.
  void Put(const std::string& fileName, const std::string& text);
  // Serves the manifest as it stands under this version, and announces the version.
  void Publish(const std::string& version);

  // The paths asked for since the last call, without their queries.
  std::vector<std::string> TakeRequests();

  LoopbackServer server;
  nlohmann::json manifest;

 private:
  size_t m_TakenRequests = 0;
};

}  // namespace orvane
