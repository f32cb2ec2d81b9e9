/*
 * Chooses which version of a package the game runs on and prepares a newer one beside it. The
 * public operations are coroutines run through Attempt, which turns exceptions into a
 * PackageResult. Initialize must come first, since it sets m_BuiltIn, which the later steps
 * compare against. A manifest update leaves a version in m_Candidate with the files it lacks; the
 * downloader takes that list and calls UseCandidate, which proves the version or returns to
 * m_Fallback. Use alone sets m_InUse and drops the candidate, while m_Cache carries started and
 * refused versions over to later runs.
 */
#include "host/content/update/ContentPackage.h"

#include <fmt/core.h>

#include <set>

#include "host/content/Content.h"
#include "host/content/update/DownloadPolicy.h"
#include "host/content/update/PackageService.h"
#include "host/content/update/RemoteManifest.h"
#include "host/content/update/StartChecks.h"
#include "host/core/Clock.h"
#include "host/core/Console.h"
#include "host/device/Files.h"
#include "host/net/Http.h"

namespace orvane {
namespace {

// This is 2,097,152 bytes. One larger file is still hashed within a single frame, since the count
// is only looked at between files.
constexpr int64_t kBytesVerifiedPerFrame = 2 << 20;

}  // namespace

// Leaves `remote` null, which is what the later steps test to do without a host.
PackageParameters PackageParameters::Offline(std::string_view packageName) {
  return {.builtInFolder = Package::BuiltInFolder(packageName)};
}

PackageParameters PackageParameters::Host(std::string_view packageName,
                                          std::shared_ptr<IRemoteServices> remote) {
  return {.builtInFolder = Package::BuiltInFolder(packageName), .remote = std::move(remote)};
}

Task<PackageResult> ContentPackage::Initialize(PackageParameters parameters) {
  return Attempt(Open(std::move(parameters)));
}

Task<PackageResult> ContentPackage::RequestPackageVersion(bool appendTime, float timeoutSeconds) {
  return Attempt(FindLatestVersion(appendTime, timeoutSeconds));
}

Task<PackageResult> ContentPackage::UpdatePackageManifest(std::string version, float timeoutSeconds) {
  return Attempt(Prepare(std::move(version), timeoutSeconds));
}

Task<PackageResult> ContentPackage::ClearUnusedCacheFiles() { return Attempt(ClearCache()); }

// The list is copied, and is empty without a candidate. UseCandidate acts on the candidate present
// when it is called, not on the one present here. m_Refetched is shared, so downloaders made one
// after another know the same files.
std::unique_ptr<PackageDownloader> ContentPackage::CreateDownloader(PackageDownloader::Limits limits) {
  limits.deadline = m_Deadline;
  return std::make_unique<PackageDownloader>(m_Candidate ? m_Candidate->missing : std::vector<PackageFile>(),
                                             m_Cache, m_Parameters.remote, limits,
                                             Callback<>(this, &ContentPackage::UseCandidate), m_Refetched);
}

// Only DamagedPackage sets isDamaged, so its handler stands before the general one. Exceptions of
// other kinds than these two pass through to the caller.
Task<PackageResult> ContentPackage::Attempt(Task<std::string> work) {
  PackageResult result;
  try {
    result = {.succeeded = true, .version = co_await work};
  } catch (const DamagedPackage& error) {
    result = {.isDamaged = true, .error = error.what()};
  } catch (const std::runtime_error& error) {
    result.error = error.what();
  }
  // The work may finish without ever suspending, as Open does, so this wait is what puts
  // completion on a later frame.
  co_await NextFrame();
  co_return result;
}

Task<std::string> ContentPackage::Open(PackageParameters parameters) {
  m_BuiltIn = Package::Open(parameters.builtInFolder, m_Name);
  m_BuiltIn->CheckFiles();
  m_Parameters = std::move(parameters);
  m_Fallback = m_BuiltIn;
  // An answer from before this call does not count for the new parameters.
  m_HasHostVersion = false;
  // Stays true once set: after Initialize with a host and then again offline, Prepare still
  // prefers the last started update to the built-in version.
  m_HasAskedHost = m_HasAskedHost || m_Parameters.remote;
  Use(m_BuiltIn);
  co_return m_BuiltIn->Version();
}

Task<std::string> ContentPackage::FindLatestVersion(bool appendTime, float timeoutSeconds) {
  CheckInitialized();
  if (!m_Parameters.remote) co_return m_BuiltIn->Version();
  const std::string query = appendTime ? fmt::format("?{}", Clock::UnixMilliseconds()) : "";
  const std::string version = Package::ReadVersion(
      co_await Fetch(Package::VersionFileName(m_Name), query, {.seconds = timeoutSeconds}));
  RemoteManifest::CheckName(version);
  // Set only after the name has passed its check, as RememberStart records nothing without it.
  m_HasHostVersion = true;
  co_return version;
}

Task<std::string> ContentPackage::Prepare(std::string version, float timeoutSeconds) {
  CheckInitialized();
  // The built-in version is taken when the host named it or was never asked. If the host was asked
  // but gave no answer, the last started update is used, so the version returned can differ from
  // the one requested.
  if (version == m_BuiltIn->Version()) {
    // Without the host's word the game stays on the update it last started on, as for a refused one.
    Use(m_HasHostVersion || !m_HasAskedHost ? m_BuiltIn : co_await FindFallback(""));
    co_return m_InUse->Version();
  }
  RemoteManifest::CheckName(version);
  if (!m_Parameters.remote) throw ContentError(fmt::format("Version {} is not built in", version));
  // This still counts as success; the caller learns from the returned version that it got the
  // fallback.
  if (m_Cache.IsRefused(version)) {
    const std::string fallback = co_await FallBack(version);
    Console::Warning(fmt::format("Version {} was refused before; the game stays on {}", version, fallback));
    co_return fallback;
  }

  std::optional<Candidate> candidate = FindCachedManifest(version);
  if (!candidate) {
    // A handler cannot contain co_await, so the message is carried out of it and the fallback is
    // awaited below. Only RefusedVersion leads to a lasting refusal; a timeout leaves the version
    // free to be tried again.
    std::string refusal;
    try {
      // A slow link may take long over a large manifest, but it must keep it coming.
      std::string text = co_await Fetch(Package::ManifestFileName(m_Name, version), "",
                                        {.seconds = timeoutSeconds, .isStall = true});
      candidate = ReadManifest(std::move(text), version);
    } catch (const RefusedVersion& error) {
      refusal = error.what();
    }
    if (!candidate) {
      Refuse(version, refusal);
      co_return co_await FallBack(version);
    }
    // So that a later round or start asks only for the files.
    try {
      m_Cache.StoreManifest(version, candidate->manifestText);
    } catch (const FileError& error) {
      // The manifest is still in memory, so this run goes on without the cached copy.
      Console::Warning(error.what());
    }
  }
  candidate->missing = co_await FindMissingFiles(candidate->package);
  // Until it is proven, it may still be refused once its files are here.
  if (!candidate->isProven) m_Fallback = co_await FindFallback(version);
  // m_Fallback has to be set by now, because UseCandidate turns to it if the start checks fail.
  // With nothing missing there is no download to wait for, and the switch happens at once.
  m_Candidate = std::move(candidate);
  if (m_Candidate->missing.empty()) UseCandidate();
  co_return version;
}

Task<std::string> ContentPackage::ClearCache() {
  CheckInitialized();
  // What the game last started on stays until it has started on another version.
  std::vector<std::shared_ptr<const Package>> kept{m_InUse};
  if (std::optional<Candidate> started = FindStarted()) kept.push_back(started->package);
  m_Cache.KeepOnly(kept);
  co_return m_InUse->Version();
}

Task<std::string> ContentPackage::Fetch(std::string fileName, std::string query, Wait wait) {
  using SteadyClock = std::chrono::steady_clock;
  // Taking the earlier of the two times makes a past deadline give zero rather than a negative
  // rest.
  const std::chrono::duration<float> left = m_Deadline - std::min(SteadyClock::now(), m_Deadline);
  if (left.count() <= 0) throw ContentError("The wait for the update is over");
  // The count covers all requests of this package, not one file: after no failure the main address
  // is used, after one the fallback, after two the main again.
  HttpRequest request = HttpRequest::Get(m_Parameters.remote->UrlForTry(fileName, m_FailedRequests) + query);
  (wait.isStall ? request.stallSeconds : request.timeoutSeconds) = wait.seconds;
  request.floorBytesPerSecond = DownloadPolicy::kFloorBytesPerSecond;
  // The tighter bound wins: with 3 seconds left a timeout of 5 becomes 3, and with 10 left it
  // stays 5. A request without a timeout gets all that is left.
  if (m_Deadline != SteadyClock::time_point::max())
    request.timeoutSeconds =
        request.timeoutSeconds > 0 ? std::min(request.timeoutSeconds, left.count()) : left.count();
  request.maxBodySize = RemoteManifest::kMaxTextSize;
  request.onProgress = {this, [this, fileName](std::int64_t size) { onFetchProgress(fileName, size); }};
  HttpResponse response = co_await Http::Send(std::move(request));
  if (response.IsSuccess()) co_return std::move(response.body);
  ++m_FailedRequests;
  // Whatever the network does, what the host serves under the name does not get shorter.
  if (response.isTooLong) throw RefusedVersion(response.error);
  throw ContentError(response.error);
}

// Each file's path is settled here by its digest. A file that also ships with the program is read
// from the built-in folder under its built-in name, even if the new manifest calls it something
// else.
ContentPackage::Candidate ContentPackage::ReadManifest(std::string text, std::string_view version) const {
  auto package = RemoteManifest::Read(text, version, *m_BuiltIn, [this](const PackageFile& file) {
    const PackageFile* builtIn = FindBuiltIn(file);
    return builtIn ? m_Parameters.builtInFolder + "/" + builtIn->name : m_Cache.PathOf(file);
  });
  return {.package = std::move(package), .manifestText = std::move(text)};
}

// A cached manifest that cannot be read counts as absent, so Prepare fetches it again.
std::optional<ContentPackage::Candidate> ContentPackage::FindCachedManifest(std::string_view version) const {
  try {
    if (auto text = m_Cache.FindManifest(version)) {
      Candidate candidate = ReadManifest(std::move(*text), version);
      // Cached once proven, but maybe by an earlier build of the program, which proves nothing about this
      // one. What this build started on is recorded per build.
      candidate.isProven = m_Cache.FindStarted(m_BuiltIn->Version()) == version;
      return candidate;
    }
  } catch (const ContentError& error) {
    Console::Warning(fmt::format("The cached manifest is not used: {}", error.what()));
  }
  return std::nullopt;
}

Task<std::vector<PackageFile>> ContentPackage::FindMissingFiles(std::shared_ptr<const Package> package) {
  std::vector<PackageFile> missing;
  std::set<std::string> seen;
  int64_t verified = 0;
  for (const PackageFile& file : package->Files()) {
    // Files with equal contents share one digest and are checked and listed once.
    if (FindBuiltIn(file) || !seen.insert(file.sha256).second) continue;
    if (!m_Cache.Holds(file)) {
      missing.push_back(file);
      continue;
    }
    // Only files found whole add to the count. Two of 1.5 MiB and 1 MiB reach the limit together,
    // so the next frame is awaited after the second.
    verified += file.size;
    if (verified >= kBytesVerifiedPerFrame) {
      verified = 0;
      co_await NextFrame();
    }
  }
  co_return missing;
}

// Gives nothing if the record names the built-in version or one refused since, as neither is an
// update to return to.
std::optional<ContentPackage::Candidate> ContentPackage::FindStarted() const {
  const std::optional<std::string> version = m_Cache.FindStarted(m_BuiltIn->Version());
  if (!version || *version == m_BuiltIn->Version() || m_Cache.IsRefused(*version)) return std::nullopt;
  return FindCachedManifest(*version);
}

Task<std::shared_ptr<const Package>> ContentPackage::FindFallback(std::string candidate) {
  const std::optional<Candidate> started = FindStarted();
  // A version cannot be its own fallback.
  if (!started || started->package->Version() == candidate) co_return m_BuiltIn;
  if (!(co_await FindMissingFiles(started->package)).empty()) {
    Console::Warning(fmt::format("Version {} is no longer whole here", started->package->Version()));
    co_return m_BuiltIn;
  }
  co_return started->package;
}

Task<std::string> ContentPackage::FallBack(std::string version) {
  m_Fallback = co_await FindFallback(std::move(version));
  Use(m_Fallback);
  co_return m_Fallback->Version();
}

// Compares digests, not names, so a renamed file is still found.
const PackageFile* ContentPackage::FindBuiltIn(const PackageFile& file) const {
  const auto found = std::ranges::find(m_BuiltIn->Files(), file.sha256, &PackageFile::sha256);
  return found == m_BuiltIn->Files().end() ? nullptr : &*found;
}

void ContentPackage::CheckInitialized() const {
  if (!m_BuiltIn) throw ContentError(fmt::format("The package '{}' is not initialised", m_Name));
}

void ContentPackage::UseCandidate() {
  if (!m_Candidate) return;
  if (!m_Candidate->isProven) {
    try {
      StartChecks::Prove(m_Candidate->package);
    } catch (const ContentError& error) {
      Refuse(m_Candidate->package->Version(), error.what());
      return Use(m_Fallback);
    }
  }
  Use(m_Candidate->package);
}

// Without the host's answer the record stays as it is, so a start on the built-in version for want
// of a connection does not replace the last update.
void ContentPackage::RememberStart() {
  if (!m_InUse || !m_HasHostVersion || m_Cache.FindStarted(m_BuiltIn->Version()) == m_InUse->Version())
    return;
  try {
    // Written before the clean-up: if this throws, the files of the earlier fallback are kept.
    m_Cache.SetStarted(m_InUse->Version(), m_BuiltIn->Version());
    // What the clean-up kept to fall back on is stale now.
    m_Cache.KeepOnly({m_InUse});
  } catch (const FileError& error) {
    Console::Warning(error.what());
  }
}

// m_InUse itself does not change here; the refusal takes effect when a version is next chosen.
bool ContentPackage::RefuseVersionInUse(std::string_view reason) {
  if (!m_InUse || m_InUse == m_BuiltIn) return false;
  Refuse(m_InUse->Version(), reason);
  return true;
}

void ContentPackage::Refuse(std::string_view version, std::string_view reason) {
  Console::Error(fmt::format("The game will not start on version {}: {}", version, reason));
  try {
    // If the refusal cannot be stored, a later start may try the version again.
    m_Cache.Refuse(version);
  } catch (const FileError& error) {
    Console::Warning(error.what());
  }
}

// The package is taken by value because callers pass the candidate's own pointer, and the reset
// below destroys the candidate.
void ContentPackage::Use(std::shared_ptr<const Package> package) {
  m_InUse = std::move(package);
  m_Candidate.reset();
  // Other packages keep track of their version but are not mounted.
  if (PackageService::DefaultPackage() != this) return;
  // Mounting forgets what is loaded, which is a waste when nothing changes.
  const auto& mounted = Content::Get().MountedPackage();
  if (!mounted || mounted->Name() != m_Name || mounted->Version() != m_InUse->Version())
    Content::Get().Mount(m_InUse);
}

}  // namespace orvane
