#pragma once

#include <string>

namespace orvane {

// Tells a content package where its files are to be fetched.
class IRemoteServices {
 public:
  virtual ~IRemoteServices() = default;

  virtual std::string GetRemoteMainURL(const std::string& fileName) = 0;
  virtual std::string GetRemoteFallbackURL(const std::string& fileName) = 0;

  // Tries alternate between the two addresses, starting with the main one.
  std::string UrlForTry(const std::string& fileName, int failedTries) {
    return failedTries % 2 == 0 ? GetRemoteMainURL(fileName) : GetRemoteFallbackURL(fileName);
  }
};

}  // namespace orvane
