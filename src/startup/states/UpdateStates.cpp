/*
 * Takes the start-up from a list of missing files to the running game: make a downloader, fetch
 * what it lists, clear unused cache files, then hand over to StateStartGame. The states share the
 * downloader and the package through m_Owner, so the downloader must exist before the download
 * state is entered. A failed download leads back to the manifest state.
 */
#include "startup/states/UpdateStates.h"

#include "startup/states/LaunchStates.h"
#include "startup/states/PrepareStates.h"

namespace orvane {

Task<> StateCreatePackageDownloader::CreateDownloader() {
  Console::Info("创建补丁下载器");
  m_Owner->downloader =
      m_Owner->package->CreateDownloader({.filesAtOnce = DownloadPolicy::kFilesAtOnce,
                                          .furtherTries = DownloadPolicy::kFurtherTries,
                                          .stallSeconds = m_Owner->downloadStallSeconds,
                                          .floorBytesPerSecond = m_Owner->downloadFloorBytesPerSecond});
  // A count of zero skips the cache clearing as well as the download, since that state is reached
  // only through a finished download.
  if (m_Owner->downloader->TotalDownloadCount() != 0) co_return ChangeState<StateDownloadPackageFiles>();

  Console::Info("没有需要下载的资源，直接进入热更完成状态");
  co_await m_Owner->DOProgress();
  m_Owner->CloseProgressBar();
  ChangeState<StateUpdateDone>();
}

Task<> StateDownloadPackageFiles::Download() {
  DynRes* owner = m_Owner;
  PackageDownloader& downloader = *owner->downloader;
  // The callbacks are bound and the file names listed before BeginDownload, so the owner is ready
  // for the first event.
  downloader.onError = {owner, &DynRes::OnDownloadErrorCallback};
  downloader.onProgress = {owner, &DynRes::OnDownloadProgressCallback};
  downloader.onFileBegin = {owner, &DynRes::OnStartDownloadFileCallback};
  for (const PackageFile& file : downloader.Files()) owner->ListOnHost(file.name);

  if (!co_await downloader.BeginDownload()) {
    owner->isUpdateDeferred = downloader.IsWrongAtTheHost();
    co_return ChangeState<StateUpdatePackageManifest>();
  }
  m_Owner->CloseProgressBar();
  ChangeState<StateClearPackageCache>();
}

void StateDownloadPackageOver::OnEnter() {
  Console::Info("下载资源包完成");
  m_Owner->CloseProgressBar();
}

Task<> StateClearPackageCache::Clear() {
  Console::Info("清理未使用的缓存文件");
  co_await m_Owner->package->ClearUnusedCacheFiles();
  ChangeState<StateUpdateDone>();
}

void StateUpdateDone::OnEnter() {
  Console::Info("资源更新完毕");
  ChangeState<StateStartGame>();
}

}  // namespace orvane
