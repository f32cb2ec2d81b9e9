/*
 * Turns a manifest into lookups by file name and by asset address, and compares the files with it
 * on request. The constructor lists the files first, because each asset is then tied to one of
 * them by name. Open starts from the version file, which tells the name of the manifest to read.
 */
#include "host/content/Package.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/device/Digest.h"

namespace orvane {
namespace {

std::string ReadWhole(const std::string& path) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) throw ContentError(fmt::format("'{}' cannot be read", path));
  std::ostringstream bytes;
  // An empty file gives an empty string: inserting nothing sets the failbit of `bytes`, which
  // str() ignores.
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

}  // namespace

std::string AssetSource::ReadFile() const { return ReadWhole(path); }

void AssetSource::ExpectType(std::string_view expected) const {
  if (type != expected) throw ContentError(fmt::format("'{}' is a {}, not a {}", address, type, expected));
}

// The details of every asset point into this JSON, so it stays at one place on the heap, and a
// copied AssetSource must not outlive the package.
Package::Package(std::string_view manifestText, const Locator& locate)
    : m_Manifest(std::make_unique<FieldValue::Json>(FieldValue::Parse(manifestText, "manifest"))) {
  const FieldValue manifest(*m_Manifest, "manifest");
  m_Name = manifest["package"].AsString();
  m_Version = manifest["version"].AsString();

  std::map<std::string, std::string>& paths = m_Paths;
  for (const FieldValue& entry : manifest["files"].Items()) {
    m_Files.push_back({entry["name"].AsString(), entry["size"].AsInteger(), entry["sha256"].AsString()});
    // Paths are settled here, once for each listed file; the locator is not kept.
    paths[m_Files.back().name] = locate(m_Files.back());
  }

  const FieldValue assets = manifest["assets"];
  if (!assets.IsObject()) assets.Fail("expected an object");
  for (const auto& [address, json] : assets.Raw().items()) {
    const FieldValue entry(json, address);
    const auto file = paths.find(entry["file"].AsString());
    // An asset without a listed file is refused now, not when it is first loaded.
    if (file == paths.end()) entry["file"].Fail("is not among the package's files");
    m_Assets.emplace(address,
                     AssetSource{address, entry["type"].AsString(), file->first, file->second, entry});
  }
}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// whole type to delete it.
Package::~Package() = default;

std::shared_ptr<const Package> Package::Open(const std::string& folder, std::string_view name) {
  // For the name "Base" and a version file that holds "7", the manifest is
  // "PackageManifest_Base_7.json".
  const std::string version = ReadVersion(ReadWhole(folder + "/" + VersionFileName(name)));
  return std::make_shared<Package>(ReadWhole(folder + "/" + ManifestFileName(name, version)),
                                   [&folder](const PackageFile& file) { return folder + "/" + file.name; });
}

std::string Package::BuiltInFolder(std::string_view name) {
  // The link leads to the running executable, so the result does not depend on the working
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

std::string Package::VersionFileName(std::string_view name) {
  return fmt::format("PackageManifest_{}.version", name);
}

std::string Package::ManifestFileName(std::string_view name, std::string_view version) {
  return fmt::format("PackageManifest_{}_{}.json", name, version);
}

std::string Package::ReadVersion(std::string text) {
  // "7\n" becomes "7". In a blank text nothing is found, and npos + 1 wraps to 0, so all of it is
  // erased.
  text.erase(text.find_last_not_of(" \r\n") + 1);
  return text;
}

const AssetSource* Package::Find(std::string_view address) const {
  const auto found = m_Assets.find(address);
  // The pointer is into this package and lives no longer than it does.
  return found == m_Assets.end() ? nullptr : &found->second;
}

const PackageFile* Package::FindFile(std::string_view name) const {
  const auto found = std::ranges::find(m_Files, name, &PackageFile::name);
  return found == m_Files.end() ? nullptr : &*found;
}

void Package::CheckFiles() const {
  // Sizes first: they are cheap, and say more of a copy cut short.
  for (const PackageFile& file : m_Files) {
    std::error_code error;
    const auto size = std::filesystem::file_size(m_Paths.at(file.name), error);
    if (error) throw DamagedPackage(fmt::format("'{}' is missing", file.name));
    // The types differ in sign; this comparison keeps a negative size in the manifest from
    // matching a huge unsigned one.
    if (std::cmp_not_equal(size, file.size))
      throw DamagedPackage(fmt::format("'{}' has {} bytes, not {}", file.name, size, file.size));
  }
  for (const PackageFile& file : m_Files) {
    std::string bytes;
    try {
      bytes = ReadWhole(m_Paths.at(file.name));
    } catch (const ContentError& error) {
      // A file that vanished or became unreadable since the first pass counts as damage too.
      throw DamagedPackage(error.what());
    }
    if (Digest::Sha256(bytes) != file.sha256)
      throw DamagedPackage(fmt::format("'{}' is not the file that the manifest names", file.name));
  }
}

std::vector<std::string> Package::AddressesOfType(std::string_view type) const {
  std::vector<std::string> addresses;
  // The map is ordered, so the addresses come out sorted.
  for (const auto& [address, source] : m_Assets) {
    if (source.type == type) addresses.push_back(address);
  }
  return addresses;
}

}  // namespace orvane
