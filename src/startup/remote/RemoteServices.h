#pragma once

#include "host/content/update/IRemoteServices.h"
#include "startup/remote/DynResManifest.h"

namespace orvane {

// A file that the remote manifest lists comes from the content host, under a name that carries its version;
// any other comes from the built-in copy.
class RemoteServices final : public IRemoteServices {
 public:
  RemoteServices(std::string defaultHostServer, std::string fallbackHostServer,
                 std::shared_ptr<DynResManifest> remoteManifest, DynResManifest localManifest);

  std::string GetRemoteMainURL(const std::string& fileName) override;
  std::string GetRemoteFallbackURL(const std::string& fileName) override;

  static std::string LocalAddress(const std::string& fileName);

 private:
  // The numbers tell in the log which rule gave the address.
  std::string AddressOf(const std::string& fileName, const std::string& host, int noManifestRule,
                        int hostRule);

  std::string m_DefaultHostServer;
  std::string m_FallbackHostServer;
  std::shared_ptr<DynResManifest> m_RemoteDynResManifest;
  DynResManifest m_LocalDynResManifest;
};

// Every file comes from the host, under its own name.
class RemoteServicesWebGL final : public IRemoteServices {
 public:
  RemoteServicesWebGL(std::string defaultHostServer, std::string fallbackHostServer)
      : m_DefaultHostServer(std::move(defaultHostServer)),
        m_FallbackHostServer(std::move(fallbackHostServer)) {}

  std::string GetRemoteMainURL(const std::string& fileName) override;
  std::string GetRemoteFallbackURL(const std::string& fileName) override;

 private:
  std::string m_DefaultHostServer;
  std::string m_FallbackHostServer;
};

}  // namespace orvane
