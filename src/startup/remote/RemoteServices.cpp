#include "startup/remote/RemoteServices.h"

#include <fmt/core.h>

#include <filesystem>

#include "host/content/Package.h"
#include "host/core/Console.h"
#include "startup/remote/StringUtility.h"

namespace orvane {
namespace {

constexpr int kUnlistedRule = 3;

std::string Logged(int rule, std::string address) {
  Console::Info(fmt::format("服务器请求资源路径{}：{}", rule, address));
  return address;
}

std::string WebAddress(const std::string& host, const std::string& fileName) {
  std::string address = host + "/" + fileName;
  Console::Info("请求资源路径2：" + address);
  return address;
}

}  // namespace

RemoteServices::RemoteServices(std::string defaultHostServer, std::string fallbackHostServer,
                               std::shared_ptr<DynResManifest> remoteManifest, DynResManifest localManifest)
    : m_DefaultHostServer(std::move(defaultHostServer)),
      m_FallbackHostServer(std::move(fallbackHostServer)),
      m_RemoteDynResManifest(std::move(remoteManifest)),
      m_LocalDynResManifest(std::move(localManifest)) {}

std::string RemoteServices::GetRemoteMainURL(const std::string& fileName) {
  return AddressOf(fileName, m_DefaultHostServer, /*noManifestRule=*/1, /*hostRule=*/2);
}

std::string RemoteServices::GetRemoteFallbackURL(const std::string& fileName) {
  return AddressOf(fileName, m_FallbackHostServer, /*noManifestRule=*/4, /*hostRule=*/5);
}

std::string RemoteServices::LocalAddress(const std::string& fileName) {
  return StringUtility::ConvertToWWWPath(Package::BuiltInFolder(kDefaultPackageName) + "/" + fileName);
}

std::string RemoteServices::AddressOf(const std::string& fileName, const std::string& host,
                                      int noManifestRule, int hostRule) {
  if (!m_RemoteDynResManifest) return Logged(noManifestRule, LocalAddress(fileName));
  const DynResInfo* info = m_RemoteDynResManifest->GetDynResInfoByName(fileName);
  if (!info) return Logged(kUnlistedRule, LocalAddress(fileName));
  const std::filesystem::path name(fileName);
  return Logged(hostRule, fmt::format("{}/{}_{}{}", host, name.stem().string(), info->version,
                                      name.extension().string()));
}

std::string RemoteServicesWebGL::GetRemoteMainURL(const std::string& fileName) {
  return WebAddress(m_DefaultHostServer, fileName);
}

std::string RemoteServicesWebGL::GetRemoteFallbackURL(const std::string& fileName) {
  return WebAddress(m_FallbackHostServer, fileName);
}

}  // namespace orvane
