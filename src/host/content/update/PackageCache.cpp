/*
 * Keeps a package's downloads in one folder, so that they last between runs. Files are kept under
 * their SHA-256, manifests under a digest of their version, and two small text files record the
 * refused versions and the last started one. A download grows as a part until Store checks the
 * whole and drops the part. Reads treat a file that cannot be read as absent, while a failed write
 * is thrown to the caller.
 */
#include "host/content/update/PackageCache.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

#include "host/device/Device.h"
#include "host/device/Digest.h"
#include "host/device/Files.h"

namespace orvane {
namespace {

// Hashing keeps the version's own characters out of the file name.
std::string ManifestName(std::string_view version) { return Digest::Sha256(version) + ".manifest"; }

constexpr const char* kRefusedName = "refused";
constexpr const char* kStartedName = "started";  // The version, a line, and the built-in version.
constexpr std::string_view kPartSuffix = ".part";

std::optional<std::string> TryRead(const std::string& path) {
  try {
    return Files::ReadText(path);
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace

PackageCache::PackageCache(std::string_view packageName)
    : m_Folder(fmt::format("{}/Cache/{}", Device::PersistentDataPath(), packageName)) {}

// Reads and hashes the whole file on each call, so a damaged file counts as missing and is fetched
// again.
bool PackageCache::Holds(const PackageFile& file) const {
  const std::optional<std::string> bytes = TryRead(PathOf(file));
  return bytes && Matches(file, *bytes);
}

// The size is compared first, which spares hashing bytes that cannot match.
bool PackageCache::Matches(const PackageFile& file, std::string_view bytes) {
  return std::ssize(bytes) == file.size && Digest::Sha256(bytes) == file.sha256;
}

void PackageCache::Store(const PackageFile& file, std::string_view bytes) const {
  if (!Matches(file, bytes)) throw ContentError("The file's size or SHA-256 is not the manifest's");
  Files::WriteText(PathOf(file), bytes);
  // Dropped only once the whole file is written, so a failed write leaves the part to go on from.
  DropPart(file);
}

std::string PackageCache::ReadPart(const PackageFile& file) const {
  std::string part = TryRead(PathOf(file) + std::string(kPartSuffix)).value_or("");
  // Too long to be a start of the file: for a size of 100, a part of 101 bytes is discarded and
  // one of 100 is returned. The contents are not checked here.
  if (std::ssize(part) > file.size) part.clear();
  return part;
}

// Appended rather than replaced, since a part may be large: a write cut short leaves a shorter start,
// and the digest finds anything worse.
void PackageCache::AppendPart(const PackageFile& file, std::string_view bytes) const {
  // Opening a stream creates the file but not its folder.
  Files::CreateFolder(m_Folder);
  std::ofstream part(PathOf(file) + std::string(kPartSuffix), std::ios::binary | std::ios::app);
  // The flush brings out a full disk here; the stream's destructor would report nothing.
  if (!(part << bytes) || !part.flush())
    throw FileError(fmt::format("The part of '{}' cannot be written", file.name));
}

void PackageCache::DropPart(const PackageFile& file) const {
  Files::Delete(PathOf(file) + std::string(kPartSuffix));
}

std::optional<std::string> PackageCache::FindManifest(std::string_view version) const {
  return TryRead(m_Folder + "/" + ManifestName(version));
}

void PackageCache::StoreManifest(std::string_view version, std::string_view text) const {
  Files::WriteText(m_Folder + "/" + ManifestName(version), text);
}

// Whole lines are compared, so a refused 1.2 does not block 1.20. The list is not tied to a
// built-in version.
bool PackageCache::IsRefused(std::string_view version) const {
  const std::optional<std::string> refused = TryRead(m_Folder + "/" + kRefusedName);
  if (!refused) return false;
  for (std::string_view rest = *refused; !rest.empty();) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    if (line == version) return true;
    // Steps over the line and its break: 4 characters for "1.0". The minimum covers a last line
    // without a break, where stepping past the end would be undefined.
    rest.remove_prefix(std::min(line.size() + 1, rest.size()));
  }
  return false;
}

void PackageCache::Refuse(std::string_view version) const {
  const std::string manifest = m_Folder + "/" + ManifestName(version);
  if (Files::Exists(manifest)) Files::Delete(manifest);
  // Nothing falls back on it any more.
  const std::string started = m_Folder + "/" + kStartedName;
  // The line break in the prefix keeps 1.2 from matching a record of 1.20.
  if (TryRead(started).value_or("").starts_with(std::string(version) + "\n")) Files::Delete(started);
  if (IsRefused(version)) return;
  const std::string path = m_Folder + "/" + kRefusedName;
  Files::WriteText(path, TryRead(path).value_or("") + std::string(version) + "\n");
}

// The record counts only for the built-in version it was written under: "1.4", a line break and
// "1.0" give 1.4 when 1.0 is built in, and nothing when 1.1 is.
std::optional<std::string> PackageCache::FindStarted(std::string_view builtInVersion) const {
  const std::optional<std::string> started = TryRead(m_Folder + "/" + kStartedName);
  if (!started) return std::nullopt;
  const size_t end = started->find('\n');
  if (end == std::string::npos || std::string_view(*started).substr(end + 1) != builtInVersion)
    return std::nullopt;
  return started->substr(0, end);
}

void PackageCache::SetStarted(std::string_view version, std::string_view builtInVersion) const {
  // No line break may follow the built-in version, since FindStarted compares everything after the
  // first one.
  Files::WriteText(m_Folder + "/" + kStartedName, fmt::format("{}\n{}", version, builtInVersion));
}

void PackageCache::KeepOnly(const std::vector<std::shared_ptr<const Package>>& packages) const {
  // The two records are always kept; losing them would let refused versions return.
  std::set<std::string> used{kRefusedName, kStartedName};
  for (const auto& package : packages) {
    used.insert(ManifestName(package->Version()));
    for (const PackageFile& file : package->Files()) used.insert(file.sha256);
  }
  for (const std::string& name : Files::List(m_Folder)) {
    // Up to the first dot, a part's name is its file's digest.
    const std::string_view file = std::string_view(name).substr(0, name.find('.'));
    // A part of a file that a kept version needs may still be used; others are stale.
    const bool isUsed =
        used.contains(name) || (name.ends_with(kPartSuffix) && used.contains(std::string(file)));
    if (!isUsed) Files::Delete(m_Folder + "/" + name);
  }
}

}  // namespace orvane
