/*
 * Builds a package's manifest in memory and serves it with its files from a loopback server. `Put`
 * changes the manifest and serves the file at once, but the changed manifest goes out with the
 * next `Publish`, which serves a snapshot of it.
 */
#include "startup/ContentHost.h"

#include "host/content/Package.h"
#include "host/device/Digest.h"
#include "host/device/Files.h"

namespace orvane {

ContentHost::ContentHost()
    : manifest(nlohmann::json::parse(
          BuiltInText(Package::ManifestFileName(kDefaultPackageName, BuiltInVersion())))) {}

std::string ContentHost::BuiltInText(const std::string& fileName) {
  return Files::ReadText(Package::BuiltInFolder(kDefaultPackageName) + "/" + fileName);
}

std::string ContentHost::BuiltInVersion() {
  return BuiltInText(Package::VersionFileName(kDefaultPackageName));
}

std::string ContentHost::PathOf(const std::string& fileName) {
  // `GameCore.json` becomes `/GameCore_1.json`. The name needs a dot, since `insert` throws at the
  // position `npos`.
  return "/" + std::string(fileName).insert(fileName.rfind('.'), "_1");
}

std::string ContentHost::VersionPath() { return PathOf(Package::VersionFileName(kDefaultPackageName)); }

std::string ContentHost::ManifestPath(const std::string& version) {
  return PathOf(Package::ManifestFileName(kDefaultPackageName, version));
}

void ContentHost::Put(const std::string& fileName, const std::string& text) {
  auto& files = manifest["files"].get_ref<nlohmann::json::array_t&>();
  std::erase_if(files, [&](const nlohmann::json& file) { return file["name"] == fileName; });
  files.push_back({{"name", fileName}, {"size", text.size()}, {"sha256", Digest::Sha256(text)}});
  auto& asset = manifest["assets"][fileName.substr(0, fileName.rfind('.'))];
  // The right side is built before the assignment, so a replaced asset keeps its type; a new
  // address starts as null and gets `text`.
  asset = {{"type", asset.is_object() ? asset["type"] : "text"}, {"file", fileName}};
  server.On(PathOf(fileName), {text});
}

void ContentHost::Publish(const std::string& version) {
  manifest["version"] = version;
  server.On(ManifestPath(version), {manifest.dump()});
  // The version is served after its manifest, so a client that reads it can already fetch what it
  // announces.
  server.On(VersionPath(), {version + "\n"});
}

std::vector<std::string> ContentHost::TakeRequests() {
  std::vector<std::string> paths;
  for (const auto requests = server.Requests(); m_TakenRequests < requests.size(); ++m_TakenRequests) {
    const std::string& target = requests[m_TakenRequests].target;
    paths.push_back(target.substr(0, target.find('?')));
  }
  return paths;
}

}  // namespace orvane
