#pragma once

#include <chrono>
#include <memory>
#include <set>
#include <vector>

#include "host/content/update/IRemoteServices.h"
#include "host/content/update/PackageCache.h"
#include "host/core/Callback.h"
#include "host/tasks/Task.h"

namespace orvane {

struct DownloadFileData {
  std::string fileName;
};

struct DownloadProgressData {
  float progress = 0;  // From 0 to 1, by bytes over all files.
};

struct DownloadErrorData {
  std::string fileName;
  std::string errorInfo;
};

// One download of a package's missing files into its cache. Destroying it stops the download.
class PackageDownloader : public Object {
 public:
  struct Limits {
    int filesAtOnce = 1;
    int furtherTries = 0;
    // A try of a file ends after this many seconds without a byte, or below the floor speed for as long,
    // however long the whole file takes.
    float stallSeconds = 0;
    std::int64_t floorBytesPerSecond = 0;
    // Every try ends by then.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  };

  // `onWhole` is told when the cache has every file. `refetched` holds the files that came whole but wrong,
  // and were asked for again past caches: it outlives the download, so that it happens once in a run.
  PackageDownloader(
      std::vector<PackageFile> files, PackageCache cache, std::shared_ptr<IRemoteServices> remote,
      Limits limits, Callback<> onWhole,
      std::shared_ptr<std::set<std::string>> refetched = std::make_shared<std::set<std::string>>());

  const std::vector<PackageFile>& Files() const { return m_Files; }
  int TotalDownloadCount() const { return static_cast<int>(m_Files.size()); }

  // Call it once. True when every file has arrived. A try goes on from where the last one broke off, also in
  // an earlier download, where the server can do that. After one file has failed for good no other is begun;
  // those that did arrive stay in the cache for the next download.
  Task<bool> BeginDownload();
  // A file came whole but wrong even past caches: no other try in this run can mend that.
  bool IsWrongAtTheHost() const { return m_IsWrongAtTheHost; }

  Callback<const DownloadFileData&> onFileBegin;
  Callback<const DownloadProgressData&> onProgress;
  Callback<const DownloadErrorData&> onError;

 private:
  Task<> WorkThroughFiles();
  Task<> Download(size_t index);
  // The error; empty on success.
  Task<std::string> TryDownload(size_t index, int failedTries);
  void Keep(size_t index, int status, int64_t start, std::string_view bytes);
  // The error; empty once the file is in the cache.
  std::string Finish(size_t index);
  void SetReceived(size_t index, int64_t size);

  std::vector<PackageFile> m_Files;
  PackageCache m_Cache;
  std::shared_ptr<IRemoteServices> m_Remote;
  Limits m_Limits;
  Callback<> m_OnWhole;
  std::vector<int64_t> m_Received;  // By file.
  std::vector<std::string>
      m_Partial;  // By file: the start of it, from tries that broke off, as in the cache.
  // By file, what this try's reply has been to the part so far.
  enum class Reply : char { kNew, kKept, kRejected };
  std::vector<Reply> m_Reply;
  std::shared_ptr<std::set<std::string>> m_Refetched;
  int64_t m_TotalReceived = 0;
  int64_t m_TotalSize = 0;
  size_t m_NextFile = 0;
  bool m_HasFailed = false;
  bool m_IsWrongAtTheHost = false;
  bool m_HasWarnedOfParts = false;
};

}  // namespace orvane
