#include "startup/states/PrepareStates.h"

#include <fmt/core.h>

#include "host/content/update/PackageService.h"
#include "host/net/Http.h"
#include "host/net/WireJson.h"
#include "startup/remote/RemoteServices.h"
#include "startup/states/UpdateStates.h"

namespace orvane {
namespace {

constexpr float kResInfoTimeoutSeconds = 2;
constexpr float kInitPauseSeconds = 0.5f;

}  // namespace

void StateRequestResInfo::OnEnter() { ChangeState<StateInitPackage>(); }

Task<std::optional<GetResInfoRespData>> StateRequestResInfo::GetResInfoRequest(std::string userId) {
  Console::Info("GetResInfoRequest 开始请求 ");
  try {
    const GetResInfoReqBody body{.kestokey = m_Owner->globalConfig.kestokey,
                                 .manifestVersion = m_Owner->globalConfig.manifest.version,
                                 .userId = userId};
    Console::Info(fmt::format("id：{} ,version:{}, kestokey: ***", userId, body.manifestVersion));
    Console::Info("POST URL:" + m_Owner->DynResServerUrl);
    const HttpResponse response = co_await Http::Send(
        HttpRequest::PostJson(m_Owner->DynResServerUrl, WireJson::Print(body), kResInfoTimeoutSeconds));
    if (!response.IsSuccess()) {
      Console::Info(
          fmt::format("GetResInfoRequest result：{}, wr.error{}", response.ResultName(), response.error));
      co_return std::nullopt;
    }

    const auto reply = WireJson::Parse<CommonResponse<GetResInfoRespData>>(response.body);
    Console::Info("GetResInfoRequest resp.data：" + WireJson::Required(reply.data).rootDownloadUrl);
    if (reply.code == 0) co_return reply.data;
    Console::Info(fmt::format("GetResInfoRequest result：{}", reply.code));
  } catch (const std::runtime_error& error) {
    Console::Warning(error.what());
  }
  co_return std::nullopt;
}

void StateInitPackage::OnEnter() {
  PackageService::Initialize();
  // The offline fallback comes here a second time.
  m_Owner->package = PackageService::FindPackage(m_Owner->PackageName);
  if (!m_Owner->package) {
    m_Owner->package = &PackageService::CreatePackage(m_Owner->PackageName);
    const std::chrono::duration<float> wait(m_Owner->updateWaitSeconds);
    m_Owner->package->SetDeadline(std::chrono::steady_clock::now() +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(wait));
    m_Owner->package->onFetchProgress = {m_Owner.Get(), &DynRes::OnFetchProgressCallback};
  }
  PackageService::SetDefaultPackage(*m_Owner->package);
  Init();
}

Task<> StateInitPackage::Init() {
  while (true) {
    const PackageResult result = co_await m_Owner->package->Initialize(Parameters());
    if (result.succeeded) break;
    Console::Info("资源包初始化失败：" + result.error);
    if (result.isDamaged) co_return m_Owner->ShowStartError(result.error);
    co_await RealSeconds(kInitPauseSeconds);
  }
  ChangeState<StateUpdatePackageVersion>();
}

PackageParameters StateInitPackage::Parameters() const {
  const DynRes& owner = *m_Owner;
  switch (owner.playMode) {
    case PlayMode::EditorSimulation: return PackageParameters::EditorSimulation(owner.PackageName);
    case PlayMode::Offline: return PackageParameters::Offline(owner.PackageName);
    case PlayMode::Host:
      return PackageParameters::Host(owner.PackageName, std::make_shared<RemoteServices>(
                                                            owner.resUrl, owner.resUrl, owner.remoteManifest,
                                                            owner.globalConfig.manifest));
    case PlayMode::Web: break;
  }
  throw std::runtime_error(
      fmt::format("Play mode {} is not supported: set \"playMode\" to 0 (editor), 1 (offline) or 2 (host)",
                  static_cast<int>(owner.playMode)));
}

Task<> StateUpdatePackageVersion::UpdateVersion() {
  Console::Info("获取最新的资源版本");
  m_Owner->ListOnHost(Package::VersionFileName(m_Owner->PackageName));
  PackageResult result =
      co_await m_Owner->package->RequestPackageVersion(/*appendTime=*/true, DownloadPolicy::kRequestSeconds);
  if (!result.succeeded) {
    Console::Warning("The latest package version is unknown: " + result.error);
    result.version = co_await GetLocalPackageVersion();
  }
  m_Owner->packageVersion = result.version;
  Console::Info("Request package version : " + result.version);
  ChangeState<StateUpdatePackageManifest>();
}

Task<std::string> StateUpdatePackageVersion::GetLocalPackageVersion() {
  const HttpResponse response = co_await Http::Send(
      HttpRequest::Get(RemoteServices::LocalAddress(Package::VersionFileName(kDefaultPackageName))));
  if (response.IsSuccess()) co_return Package::ReadVersion(response.body);
  Console::Error("Failed to load local package version. Error: " + response.error);
  co_return "";
}

Task<> StateUpdatePackageManifest::UpdateManifest() {
  DynRes& owner = *m_Owner;
  const bool isOnHost = owner.playMode == PlayMode::Host;
  const bool isPastWait = isOnHost && owner.package->IsPastDeadline();
  const bool isDeferred = isOnHost && std::exchange(owner.isUpdateDeferred, false);
  if (isPastWait) Console::Error("等待资源更新超时");
  if (isDeferred) Console::Error("资源文件与清单不符，下次启动再更新");
  if (++m_TryCount > DownloadPolicy::kManifestTries || isPastWait || isDeferred) {
    if (m_TryCount > DownloadPolicy::kManifestTries)
      Console::Error(fmt::format("更新资源清单失败，重试次数超过{}次", DownloadPolicy::kManifestTries));
    m_Owner->playMode = PlayMode::Offline;
    m_TryCount = 0;  // The offline pass comes through here too.
    co_return ChangeState<StateInitPackage>();
  }

  Console::Info("开始更新资源清单");
  m_Owner->ListOnHost(Package::ManifestFileName(m_Owner->PackageName, m_Owner->packageVersion));
  const PackageResult result = co_await m_Owner->package->UpdatePackageManifest(
      m_Owner->packageVersion, DownloadPolicy::kRequestSeconds);
  if (result.succeeded) co_return ChangeState<StateCreatePackageDownloader>();
  Console::Error("更新资源清单失败" + result.error);
  ChangeState<StateUpdatePackageManifest>();
}

}  // namespace orvane
