/*
 * Starts a bare engine for its built-in package, then reads the folder's version file, which leads
 * to the manifest, and checks the files before StartChecks tries a start.
 */
#include "drive/PackageCheck.h"

#include "drive/Driver.h"
#include "host/content/Content.h"
#include "host/content/update/RemoteManifest.h"
#include "host/content/update/StartChecks.h"
#include "host/device/Files.h"

namespace orvane {

void CheckPackage(const std::string& folder) {
  Driver driver({.launch = false});
  const Package& builtIn = *Content::Get().BuiltInPackage();
  const auto read = [&folder](const std::string& name) {
    try {
      return Files::ReadText(folder + "/" + name);
    } catch (const FileError& error) {
      // Callers are promised ContentError, so a file that cannot be read must not surface as
      // FileError.
      throw ContentError(error.what());
    }
  };
  const std::string version = Package::ReadVersion(read(Package::VersionFileName(builtIn.Name())));
  const auto package =
      RemoteManifest::Read(read(Package::ManifestFileName(builtIn.Name(), version)), version, builtIn,
                           [&folder](const PackageFile& file) { return folder + "/" + file.name; });
  package->CheckFiles();
  StartChecks::Prove(package);
}

}  // namespace orvane
