#include "playerdata/save/TakenCloudCopy.h"

#include <nlohmann/json.hpp>

#include "framework/storage/FileUtil.h"
#include "host/device/Preferences.h"
#include "playerdata/save/SaveFile.h"

namespace orvane::TakenCloudCopy {
namespace {

// Where saves from before the file kept it.
constexpr const char* kPreferenceKey = "TakenCloudUpdateTime";

std::string PathOf() { return FileUtil::FileRoot() + "/TakenCloudCopy.json"; }

std::string Parse(const Bytes& bytes) { return nlohmann::json::parse(AsText(bytes)).at("updateTime"); }

}  // namespace

std::string Stamp() {
  if (std::optional<std::string> stamp = SaveFile::ReadParsed<std::string>(PathOf(), Parse)) return *stamp;
  return Preferences::GetString(kPreferenceKey);
}

void Remember(const std::string& stamp) {
  FileUtil::WriteAllBytes(PathOf(), AsBytes(nlohmann::json{{"updateTime", stamp}}.dump()));
}

}  // namespace orvane::TakenCloudCopy
