#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/content/Package.h"

namespace orvane {

// The folder of a package's downloaded files. Each is named after its SHA-256, so versions never overwrite
// one another and no name that a server chose becomes a path. Failures throw FileError.
class PackageCache {
 public:
  // In the device's persistent data folder.
  explicit PackageCache(std::string_view packageName);

  std::string PathOf(const PackageFile& file) const { return m_Folder + "/" + file.sha256; }

  // Reads the file, so that one damaged on the disk counts as missing.
  bool Holds(const PackageFile& file) const;
  static bool Matches(const PackageFile& file, std::string_view bytes);
  // Throws ContentError unless the bytes have the file's size and digest. The file's part goes.
  void Store(const PackageFile& file, std::string_view bytes) const;

  // The start of a file, kept as it arrives so that a download goes on from there in a later round or start.
  // Empty when there is none, or when it is no start of the file.
  std::string ReadPart(const PackageFile& file) const;
  void AppendPart(const PackageFile& file, std::string_view bytes) const;
  void DropPart(const PackageFile& file) const;

  std::optional<std::string> FindManifest(std::string_view version) const;
  void StoreManifest(std::string_view version, std::string_view text) const;

  // Versions that were refused for good, so that they are not fetched at every start. A refused version's
  // manifest goes, and its files with the next clean-up.
  bool IsRefused(std::string_view version) const;
  void Refuse(std::string_view version) const;

  // The version that the game last started on as the content host's choice, kept per built-in version: an
  // update that an older build of the program started on proves nothing about this one.
  std::optional<std::string> FindStarted(std::string_view builtInVersion) const;
  void SetStarted(std::string_view version, std::string_view builtInVersion) const;

  // Deletes all but the files and the manifests of `packages`, and the records.
  void KeepOnly(const std::vector<std::shared_ptr<const Package>>& packages) const;

 private:
  std::string m_Folder;
};

}  // namespace orvane
