/*
 * Lays a test's templates over the built-in package, starts the framework from a cut-down
 * "GameCore", and counts log lines. Templates have to be added before Instantiate or Launch, since
 * the core object is read from whichever package is mounted at that moment.
 */
#include "support/FrameworkTest.h"

#include <nlohmann/json.hpp>

#include "host/device/Files.h"

namespace orvane {

void FrameworkTest::AddTemplates(const std::map<std::string, std::string>& templates) {
  const std::string builtIn = Package::BuiltInFolder(kDefaultPackageName) + "/";
  const std::string added = driver.GetOptions().saves + "/";
  const std::string version = Content::Get().MountedPackage()->Version();
  auto manifest = nlohmann::json::parse(
      Files::ReadText(builtIn + Package::ManifestFileName(kDefaultPackageName, version)));
  for (const auto& [address, text] : templates) {
    Files::WriteText(added + address, text);
    manifest["files"].push_back({{"name", address}, {"size", text.size()}, {"sha256", ""}});
    // An address that the package already has is replaced here, so a test can override a built-in
    // template.
    manifest["assets"][address] = {{"type", "template"}, {"file", address}};
  }
  Content::Get().Mount(std::make_shared<Package>(manifest.dump(), [&](const PackageFile& file) {
    return (templates.contains(file.name) ? added : builtIn) + file.name;
  }));
}

void FrameworkTest::Instantiate(const std::vector<std::string>& procedures) {
  auto core = FieldValue::Parse(Content::Get().MountedPackage()->Find("GameCore")->ReadFile(), "GameCore");
  // The core object starts without its child objects. The list of procedures must not be empty, as
  // its front becomes the entrance.
  core.erase("children");
  core["ProcedureComponent"] = {{"entrance", procedures.front()}, {"procedures", procedures}};
  Template("GameCore", core.dump()).Instantiate();
}

void FrameworkTest::Launch() {
  Instantiate();
  driver.RunUntil(SoundExtension::IsInitialized, "the launch");
  driver.RunFrames(2);
}

int FrameworkTest::Logged(std::string_view text) const {
  const auto containsText = [text](const std::string& line) { return line.find(text) != std::string::npos; };
  // Counts lines, not occurrences: a line that holds the text twice adds one.
  return static_cast<int>(std::ranges::count_if(driver.Log(), containsText));
}

}  // namespace orvane
