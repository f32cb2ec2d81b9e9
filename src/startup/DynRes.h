#pragma once

#include "host/content/Content.h"
#include "host/content/update/ContentPackage.h"
#include "host/content/update/DownloadPolicy.h"
#include "host/core/Console.h"
#include "startup/fsm/Fsm.h"
#include "startup/remote/DynResManifest.h"

namespace orvane {

class Button;
class Image;
class Text;

enum class PlayMode { EditorSimulation, Offline, Host, Web };

// The start-up loader, the one object of the first scene. Its states bring the content package up to date and
// then instantiate the framework; they share the public fields. It lives, idle, for the rest of the run.
class DynRes final : public loader::FsmOwner<DynRes> {
 public:
  void DeclareFields(Fields& fields) override;

  void OnStartDownloadFileCallback(const DownloadFileData& data);
  void OnDownloadProgressCallback(const DownloadProgressData& data);
  void OnDownloadErrorCallback(const DownloadErrorData& data);
  // For what comes before the files, whose size is not known.
  void OnFetchProgressCallback(const std::string& fileName, std::int64_t size);

  // Fills the bar.
  Task<> DOProgress();
  void CloseProgressBar();

  // Until the lobby is reached, what keeps the game from starting is shown over everything, with a way to
  // quit; the first reason stays. An update that is to blame is dropped for the next start. Past the lobby
  // only an unhandled content error of an update does that.
  void ShowStartError(std::string_view reason);
  bool IsShowingStartError() const { return errorWindow->IsActiveSelf(); }
  // Hides the loader's screen, unless it shows an error.
  void OnStartScreenShown();
  // Only that proves the content: a start screen shows on content that breaks later.
  void OnLobbyReached();

  // Enters a file in the remote manifest, unless it is there, so that it is asked of the content host. A
  // build cannot list the files of versions that come after it, so the states enter them as they learn of
  // them.
  void ListOnHost(const std::string& fileName);

  // Null, after a log line, for an asset that is missing or no T. The asset stays loaded.
  template <class T>
  Task<AssetRef<T>> LoadAsset(std::string assetName) {
    try {
      const AssetRef<T> asset = co_await Content::Load<T>(std::move(assetName));
      m_LoadedAssets.push_back(asset);
      co_return asset;
    } catch (const ContentError& error) {
      Console::Error(error.what());
      co_return nullptr;
    }
  }

  PlayMode playMode = PlayMode::Offline;
  Handle<SceneObject> loadingWindow;
  Handle<SceneObject> progressBar;
  Handle<Image> progressImage;
  Handle<Text> progressText;
  Handle<SceneObject> errorWindow;
  Handle<Text> errorMessage;
  Handle<Text> errorText;
  Handle<Button> quitButton;
  float downloadStallSeconds = DownloadPolicy::kStallSeconds;  // Of a file.
  int64_t downloadFloorBytesPerSecond = DownloadPolicy::kFloorBytesPerSecond;
  float updateWaitSeconds = DownloadPolicy::kUpdateWaitSeconds;
  bool isUpdateDeferred = false;  // Until the next start: the host serves a file wrong.
  std::string DynResServerUrl;
  std::string PackageName{kDefaultPackageName};
  std::string resUrl;
  std::string packageVersion;  // Empty when none could be found.
  std::shared_ptr<DynResManifest> remoteManifest;
  DynResConfig globalConfig;
  Handle<ContentPackage> package;
  std::unique_ptr<PackageDownloader> downloader;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void ReadSettings();

  std::string m_CurLoadingFileName;
  bool m_HasShownStartScreen = false;
  bool m_HasReachedLobby = false;
  std::vector<AssetRef<void>> m_LoadedAssets;
};

}  // namespace orvane
