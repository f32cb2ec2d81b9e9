#include "startup/DynRes.h"

#include <fmt/core.h>

#include <cmath>

#include "host/content/Settings.h"
#include "host/engine/Application.h"
#include "host/tween/Tween.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "startup/states/LaunchStates.h"
#include "startup/states/PrepareStates.h"
#include "startup/states/UpdateStates.h"

namespace orvane {
namespace {

constexpr float kFillSeconds = 0.5f;
constexpr const char* kResInfoPath = "/kestogame/orvane/VornAPP/1.0.0/bin/DefaultPackage";

bool IsContentError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const ContentError&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

ORVANE_COMPONENT(DynRes);

void DynRes::DeclareFields(Fields& fields) {
  fields.Required("loadingWindow", loadingWindow);
  fields.Required("progressBar", progressBar);
  fields.Required("progressImage", progressImage);
  fields.Required("progressText", progressText);
  fields.Required("errorWindow", errorWindow);
  fields.Required("errorMessage", errorMessage);
  fields.Required("errorText", errorText);
  fields.Required("quitButton", quitButton);
  fields.Optional("downloadStallSeconds", downloadStallSeconds);
  fields.Optional("downloadFloorBytesPerSecond", downloadFloorBytesPerSecond);
  fields.Optional("updateWaitSeconds", updateWaitSeconds);
  fields.Optional("DynResServerUrl", DynResServerUrl);
  fields.Optional("PackageName", PackageName);
  fields.Optional("remoteManifest", remoteManifest);
  fields.Optional("globalConfig", globalConfig);
}

void DynRes::OnCreate() {
  quitButton->onClick.Add(this, [] { Application::Quit(); });
  Console::Get().SetUnhandledHandler(
      [self = Handle<DynRes>(this)](std::string_view reason, const std::exception_ptr& error) {
        if (!self) throw std::logic_error("the loader is gone");
        // Past the lobby only a fault of the content can be left behind, by leaving the update.
        if (self->m_HasReachedLobby && !IsContentError(error)) throw std::runtime_error(std::string(reason));
        self->ShowStartError(reason);
        // The game had started: the screen only says so, and the error stays unhandled for a driven run.
        if (self->m_HasShownStartScreen) throw std::runtime_error(std::string(reason));
      });
  ReadSettings();
  m_FsmMgr
      .Create<StateRequestResInfo, StateInitPackage, StateUpdatePackageVersion, StateUpdatePackageManifest,
              StateCreatePackageDownloader, StateDownloadPackageFiles, StateDownloadPackageOver,
              StateClearPackageCache, StateUpdateDone, StateLoadMetaData, StateStartGame>();
  if (playMode == PlayMode::Host || playMode == PlayMode::Web) {
    m_FsmMgr.Start<StateRequestResInfo>();
  } else {
    m_FsmMgr.Start<StateInitPackage>();
  }
}

void DynRes::OnDestroy() { Console::Get().SetUnhandledHandler(nullptr); }

void DynRes::ShowStartError(std::string_view reason) {
  if (IsShowingStartError()) return;
  // An update is to blame: the next start falls back on what the game had.
  const bool isUpdateRefused = package && package->RefuseVersionInUse(reason);
  // Past the start screen the built-in content has nothing to fall back on, so the game goes on as it can.
  if (m_HasShownStartScreen && !isUpdateRefused) return;
  Console::Error(fmt::format("游戏无法启动：{}", reason));
  loadingWindow->SetActive(true);
  progressBar->SetActive(false);
  if (isUpdateRefused) errorMessage->SetText("更新的游戏资源无法加载，请重新启动游戏。");
  errorText->SetText(fmt::format("原因：{}", reason));
  errorWindow->SetActive(true);
}

void DynRes::OnStartScreenShown() {
  m_HasShownStartScreen = true;
  if (!IsShowingStartError()) loadingWindow->SetActive(false);
}

void DynRes::OnLobbyReached() {
  if (IsShowingStartError() || m_HasReachedLobby) return;
  m_HasReachedLobby = true;
  if (package) package->RememberStart();
}

void DynRes::ReadSettings() {
  playMode = static_cast<PlayMode>(Settings::Number("playMode"));
  resUrl = Settings::Address("resUrl", "");
  globalConfig.kestokey = Settings::Text("kestokey");
  if (DynResServerUrl.empty()) DynResServerUrl = Settings::Address("resUrl", kResInfoPath);
}

void DynRes::OnStartDownloadFileCallback(const DownloadFileData& data) {
  Console::Info("开始下载文件：" + data.fileName);
  m_CurLoadingFileName = data.fileName;
}

void DynRes::OnDownloadProgressCallback(const DownloadProgressData& data) {
  // Whole, and 100 only once all has come.
  const auto percent = static_cast<int>(std::floor(data.progress * 100));
  progressText->SetText(fmt::format("正在加载资源:{} {}%", m_CurLoadingFileName, percent));
  progressImage->SetFillAmount(data.progress);
}

void DynRes::OnFetchProgressCallback(const std::string& fileName, std::int64_t size) {
  progressText->SetText(fmt::format("正在加载资源:{} {}KB", fileName, size >> 10));
}

void DynRes::OnDownloadErrorCallback(const DownloadErrorData& data) {
  Console::Error(fmt::format("下载文件失败：{}，错误信息：{}", data.fileName, data.errorInfo));
}

Task<> DynRes::DOProgress() { co_await Tween::Fill(progressImage, 1, kFillSeconds); }

void DynRes::CloseProgressBar() { progressBar->SetActive(false); }

void DynRes::ListOnHost(const std::string& fileName) {
  if (resUrl.empty() || !remoteManifest || remoteManifest->GetDynResInfoByName(fileName)) return;
  remoteManifest->AddResInfo({.version = remoteManifest->version, .name = fileName});
}

}  // namespace orvane
