#pragma once

#include "host/content/update/PackageDownloader.h"

namespace orvane {

// Where a content package's files come from.
struct PackageParameters {
  static PackageParameters Offline(std::string_view packageName);
  // The content build has already turned the sources into the folder beside the program.
  static PackageParameters EditorSimulation(std::string_view packageName) { return Offline(packageName); }
  static PackageParameters Host(std::string_view packageName, std::shared_ptr<IRemoteServices> remote);

  std::string builtInFolder;
  std::shared_ptr<IRemoteServices> remote;  // Without it there is no cache and no request.
};

struct PackageResult {
  bool succeeded = false;
  bool isDamaged = false;  // The package's own files are not whole: trying again cannot help.
  std::string error;
  std::string version;  // The version that the operation found or dealt with.
};

// A content package through its versions: the built-in one, and newer ones from a content host. A version
// replaces the one in use only once every file of it is on this machine and the game has been seen to start
// on it (StartChecks); one that fails that is remembered and not fetched again, and the game starts on the
// update it last started on, while that is whole, else on the built-in one. PackageService owns it.
// The operations complete on a later frame and report failure in their result.
class ContentPackage : public Object {
 public:
  explicit ContentPackage(std::string name) : m_Name(std::move(name)), m_Cache(m_Name) {}

  const std::string& Name() const { return m_Name; }

  // Puts the built-in version in use, once its files have the manifest's sizes. It may be repeated, also with
  // other parameters.
  Task<PackageResult> Initialize(PackageParameters parameters);
  // `appendTime` gets the request past caches on the way.
  Task<PackageResult> RequestPackageVersion(bool appendTime, float timeoutSeconds);
  // Asks the host only for a manifest that is neither built in nor cached. `timeoutSeconds` bounds a stall of
  // its download, not its length.
  Task<PackageResult> UpdatePackageManifest(std::string version, float timeoutSeconds);
  // For the files that the last manifest update found missing. The limits' deadline is the package's.
  std::unique_ptr<PackageDownloader> CreateDownloader(PackageDownloader::Limits limits);
  // Told the file's name and the bytes so far while a version or a manifest comes, which may take long on a
  // slow link.
  Callback<const std::string&, std::int64_t> onFetchProgress;
  // Every request for an update ends by then, so that a slow host cannot hold the game at its title.
  void SetDeadline(std::chrono::steady_clock::time_point deadline) { m_Deadline = deadline; }
  bool IsPastDeadline() const { return std::chrono::steady_clock::now() >= m_Deadline; }
  Task<PackageResult> ClearUnusedCacheFiles();

  // The game has started on the version in use. When the content host chose it, it is what a version that is
  // refused later falls back on, and the files of any other go.
  void RememberStart();
  // The game did not start, or cannot play, on the version in use. Unless that is the built-in one, it is
  // refused, so that the next start falls back; false when there is nothing to fall back on.
  bool RefuseVersionInUse(std::string_view reason);

 private:
  // A version that is not in use yet.
  struct Candidate {
    std::shared_ptr<const Package> package;
    std::string manifestText;
    std::vector<PackageFile> missing;
    bool isProven = false;  // By this build of the program: it has started on the version.
  };

  Task<PackageResult> Attempt(Task<std::string> work);
  Task<std::string> Open(PackageParameters parameters);
  Task<std::string> FindLatestVersion(bool appendTime, float timeoutSeconds);
  Task<std::string> Prepare(std::string version, float timeoutSeconds);
  Task<std::string> ClearCache();

  struct Wait {
    float seconds = 0;
    bool isStall = false;  // Else for the whole exchange.
  };
  Task<std::string> Fetch(std::string fileName, std::string query, Wait wait);
  Candidate ReadManifest(std::string text, std::string_view version) const;
  std::optional<Candidate> FindCachedManifest(std::string_view version) const;
  Task<std::vector<PackageFile>> FindMissingFiles(std::shared_ptr<const Package> package);
  std::optional<Candidate> FindStarted() const;
  // What the game starts on if `candidate` is not taken.
  Task<std::shared_ptr<const Package>> FindFallback(std::string candidate);
  Task<std::string> FallBack(std::string version);
  const PackageFile* FindBuiltIn(const PackageFile& file) const;
  void CheckInitialized() const;
  void UseCandidate();
  void Refuse(std::string_view version, std::string_view reason);
  void Use(std::shared_ptr<const Package> package);

  std::string m_Name;
  PackageCache m_Cache;
  PackageParameters m_Parameters;
  std::shared_ptr<const Package> m_BuiltIn;
  std::shared_ptr<const Package> m_InUse;
  std::shared_ptr<const Package> m_Fallback;
  std::optional<Candidate> m_Candidate;
  bool m_HasHostVersion = false;  // Else the version is the built-in one for want of an answer.
  bool m_HasAskedHost = false;    // In this run, also before it went offline.
  int m_FailedRequests = 0;
  std::chrono::steady_clock::time_point m_Deadline = std::chrono::steady_clock::time_point::max();
  // Files that came whole but wrong, in this run.
  std::shared_ptr<std::set<std::string>> m_Refetched = std::make_shared<std::set<std::string>>();
};

}  // namespace orvane
