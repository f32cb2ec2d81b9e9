#include "host/content/update/PackageDownloader.h"

#include "host/core/Console.h"
#include "host/device/Files.h"
#include "host/net/Http.h"

namespace orvane {
namespace {

// So that a refusal is reported by its status rather than as too long a reply.
constexpr int64_t kRoomForAnErrorPage = 64 << 10;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

}  // namespace

PackageDownloader::PackageDownloader(std::vector<PackageFile> files, PackageCache cache,
                                     std::shared_ptr<IRemoteServices> remote, Limits limits,
                                     Callback<> onWhole, std::shared_ptr<std::set<std::string>> refetched)
    : m_Files(std::move(files)),
      m_Cache(std::move(cache)),
      m_Remote(std::move(remote)),
      m_Limits(limits),
      m_OnWhole(std::move(onWhole)),
      m_Received(m_Files.size()),
      m_Partial(m_Files.size()),
      m_Reply(m_Files.size()),
      m_Refetched(std::move(refetched)) {
  for (size_t index = 0; index < m_Files.size(); ++index) {
    m_TotalSize += m_Files[index].size;
    m_Partial[index] = m_Cache.ReadPart(m_Files[index]);
    m_Received[index] = std::ssize(m_Partial[index]);
    m_TotalReceived += m_Received[index];
  }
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
  using SteadyClock = std::chrono::steady_clock;
  const PackageFile& file = m_Files[index];
  // A part as long as the file is all there, unless it is wrong.
  if (std::ssize(m_Partial[index]) >= file.size) co_return Finish(index);
  const std::chrono::duration<float> left =
      m_Limits.deadline - std::min(SteadyClock::now(), m_Limits.deadline);
  if (left.count() <= 0) co_return "The wait for the update is over";

  HttpRequest request = HttpRequest::Get(m_Remote->UrlForTry(file.name, failedTries));
  request.stallSeconds = m_Limits.stallSeconds;
  request.floorBytesPerSecond = m_Limits.floorBytesPerSecond;
  if (m_Limits.deadline != SteadyClock::time_point::max()) request.timeoutSeconds = left.count();
  // A file that came whole but wrong may be an old copy that a cache on the way keeps under the same name.
  if (m_Refetched->contains(file.sha256))
    request.headers = {{"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
  const int64_t start = std::ssize(m_Partial[index]);
  request.resumeFrom = start;
  m_Reply[index] = Reply::kNew;
  request.maxBodySize = std::max(file.size, kRoomForAnErrorPage);
  request.onProgress = {this, [this, index, start](int64_t size) { SetReceived(index, start + size); }};
  request.onData = {
      this, [this, index, start](int status, std::string_view bytes) { Keep(index, status, start, bytes); }};
  const HttpResponse response = co_await Http::Send(std::move(request));
  if (response.status == kRangeNotSatisfiable) {
    m_Partial[index].clear();
    m_Cache.DropPart(file);
  }
  if (!response.IsSuccess()) co_return response.error;
  co_return Finish(index);
}

// 206 carries the rest, and so does a file from this machine; any other success starts at the beginning, and
// an error page is no part of the file.
void PackageDownloader::Keep(size_t index, int status, int64_t start, std::string_view bytes) {
  const PackageFile& file = m_Files[index];
  std::string& partial = m_Partial[index];
  if ((status != 0 && status / 100 != 2) || m_Reply[index] == Reply::kRejected) return;
  const bool isRest = start > 0 && (status == kPartialContent || status == 0);
  if (!isRest && start > 0 && m_Reply[index] == Reply::kNew) {
    partial.clear();
    m_Cache.DropPart(file);
  }
  m_Reply[index] = Reply::kKept;
  if (std::ssize(partial) + std::ssize(bytes) > file.size) {
    // Longer than the file, so no part of it.
    m_Reply[index] = Reply::kRejected;
    partial.clear();
    m_Cache.DropPart(file);
    return;
  }
  partial += bytes;
  try {
    m_Cache.AppendPart(file, bytes);
  } catch (const FileError& error) {
    // Kept in memory alone, for this download.
    if (!std::exchange(m_HasWarnedOfParts, true)) Console::Warning(error.what());
  }
}

std::string PackageDownloader::Finish(size_t index) {
  const PackageFile& file = m_Files[index];
  const std::string bytes = std::exchange(m_Partial[index], {});
  if (!PackageCache::Matches(file, bytes)) {
    m_Cache.DropPart(file);
    // Once more past caches; then it waits for the next start.
    if (!m_Refetched->insert(file.sha256).second) {
      m_IsWrongAtTheHost = true;
      m_HasFailed = true;
    }
    return "The file's size or SHA-256 is not the manifest's";
  }
  try {
    m_Cache.Store(file, bytes);
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

void PackageDownloader::SetReceived(size_t index, int64_t size) {
  size = std::min(size, m_Files[index].size);
  m_TotalReceived += size - std::exchange(m_Received[index], size);
  onProgress({m_TotalSize == 0 ? 1 : static_cast<float>(m_TotalReceived) / static_cast<float>(m_TotalSize)});
}

}  // namespace orvane
