#pragma once

#include <functional>
#include <map>
#include <memory>

#include "host/content/FieldValue.h"

namespace orvane {

// A package whose files are not what its manifest says, which no retry mends.
class DamagedPackage : public ContentError {
 public:
  using ContentError::ContentError;
};

struct PackageFile {
  std::string name;
  int64_t size = 0;
  std::string sha256;
};

// One asset of a package, as the code that loads it sees it.
struct AssetSource {
  std::string address;
  std::string type;
  std::string file;
  std::string path;    // Where the file is on this machine.
  FieldValue details;  // Its entry in the manifest.

  std::string ReadFile() const;
  void ExpectType(std::string_view expected) const;
};

// One version of a content package: what its manifest lists, and where the files are. It never changes.
class Package {
 public:
  using Locator = std::function<std::string(const PackageFile&)>;

  // Throws ContentError on a malformed manifest.
  Package(std::string_view manifestText, const Locator& locate);
  ~Package();

  // The package that the content build wrote to `folder`.
  static std::shared_ptr<const Package> Open(const std::string& folder, std::string_view name);
  // The folder beside the running program.
  static std::string BuiltInFolder(std::string_view name);
  static std::string VersionFileName(std::string_view name);
  static std::string ManifestFileName(std::string_view name, std::string_view version);
  // The version in the text of a version file.
  static std::string ReadVersion(std::string text);

  const std::string& Name() const { return m_Name; }
  const std::string& Version() const { return m_Version; }
  const std::vector<PackageFile>& Files() const { return m_Files; }
  const std::map<std::string, AssetSource, std::less<>>& Assets() const { return m_Assets; }
  const AssetSource* Find(std::string_view address) const;
  const PackageFile* FindFile(std::string_view name) const;
  // Compares every file with the manifest's size and SHA-256. Throws DamagedPackage.
  void CheckFiles() const;
  std::vector<std::string> AddressesOfType(std::string_view type) const;

 private:
  std::unique_ptr<const FieldValue::Json> m_Manifest;
  std::string m_Name;
  std::string m_Version;
  std::vector<PackageFile> m_Files;
  std::map<std::string, std::string> m_Paths;  // By file name.
  std::map<std::string, AssetSource, std::less<>> m_Assets;
};

inline constexpr std::string_view kDefaultPackageName = "DefaultPackage";

}  // namespace orvane
