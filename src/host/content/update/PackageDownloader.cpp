#include "host/content/update/PackageDownloader.h"

#include "host/net/Http.h"

namespace orvane {
namespace {

// So that a refusal is reported by its status rather than as too long a reply.
constexpr int64_t kRoomForAnErrorPage = 64 << 10;
constexpr int kPartialContent = 206;

}  // namespace

PackageDownloader::PackageDownloader(std::vector<PackageFile> files, PackageCache cache,
                                     std::shared_ptr<IRemoteServices> remote, Limits limits,
                                     Callback<> onWhole)
    : m_Files(std::move(files)),
      m_Cache(std::move(cache)),
      m_Remote(std::move(remote)),
      m_Limits(limits),
      m_OnWhole(std::move(onWhole)),
      m_Received(m_Files.size()),
      m_Partial(m_Files.size()) {
  for (const PackageFile& file : m_Files) m_TotalSize += file.size;
}

Task<bool> PackageDownloader::BeginDownload() {
  std::vector<Task<>> workers(m_Limits.filesAtOnce);
  for (Task<>& worker : workers) worker = WorkThroughFiles();
  co_await WhenAll(std::move(workers));
  if (!m_HasFailed) m_OnWhole();
  co_return !m_HasFailed;
}

Task<> PackageDownloader::WorkThroughFiles() {
  while (!m_HasFailed && m_NextFile < m_Files.size()) co_await Download(m_NextFile++);
}

Task<> PackageDownloader::Download(size_t index) {
  const PackageFile& file = m_Files[index];
  onFileBegin({file.name});
  std::string error;
  for (int failedTries = 0; failedTries <= m_Limits.furtherTries; ++failedTries) {
    error = co_await TryDownload(index, failedTries);
    SetReceived(index, error.empty() ? file.size : std::ssize(m_Partial[index]));
    if (error.empty()) co_return;
    if (m_HasFailed) break;
  }
  m_HasFailed = true;
  onError({file.name, error});
}

Task<std::string> PackageDownloader::TryDownload(size_t index, int failedTries) {
  const PackageFile& file = m_Files[index];
  std::string& partial = m_Partial[index];
  HttpRequest request = HttpRequest::Get(m_Remote->UrlForTry(file.name, failedTries));
  request.stallSeconds = m_Limits.stallSeconds;
  request.resumeFrom = std::ssize(partial);
  request.maxBodySize = std::max(file.size, kRoomForAnErrorPage);
  const int64_t start = std::ssize(partial);
  request.onProgress = {this, [this, index, start](int64_t size) { SetReceived(index, start + size); }};
  HttpResponse response = co_await Http::Send(std::move(request));

  // 206 carries the rest, and so does a file from this machine; any other reply starts at the beginning.
  const bool isRest = start > 0 && (response.status == kPartialContent || response.status == 0);
  if (response.status != 0 && response.status / 100 != 2) {
    partial.clear();
  } else if (isRest) {
    partial += response.body;
  } else {
    partial = std::move(response.body);
  }
  if (!response.IsSuccess()) co_return response.error;
  try {
    m_Cache.Store(file, std::exchange(partial, {}));
  } catch (const std::runtime_error& error) {
    co_return error.what();
  }
  co_return "";
}

void PackageDownloader::SetReceived(size_t index, int64_t size) {
  size = std::min(size, m_Files[index].size);
  m_TotalReceived += size - std::exchange(m_Received[index], size);
  onProgress({m_TotalSize == 0 ? 1 : static_cast<float>(m_TotalReceived) / static_cast<float>(m_TotalSize)});
}

}  // namespace orvane
