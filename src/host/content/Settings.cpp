#include "host/content/Settings.h"

#include <nlohmann/json.hpp>

#include "host/content/Content.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

constexpr const char* kAddress = "Settings";

// An asset, so that it follows the mounted package.
struct SettingsFile {
  FieldValue::Json json;

  static AssetRef<SettingsFile> Load(const AssetSource& source) {
    return std::make_shared<SettingsFile>(FieldValue::Parse(source.ReadFile(), kAddress));
  }
};

PerRun<std::map<std::string, std::string>> s_Overrides;

template <class T>
T Stored(const std::string& key) {
  return FieldValue(Content::LoadNow<SettingsFile>(kAddress)->json, kAddress)[key].As<T>();
}

}  // namespace

std::string Settings::Text(const std::string& key) {
  return s_Overrides->contains(key) ? s_Overrides->at(key) : Stored<std::string>(key);
}

int Settings::Number(const std::string& key) {
  if (!s_Overrides->contains(key)) return Stored<int>(key);
  return FieldValue(FieldValue::Parse(s_Overrides->at(key), key), key).As<int>();
}

std::string Settings::Address(const std::string& hostKey, const std::string& path) {
  std::string host = Text(hostKey);
  if (host.ends_with('/')) host.pop_back();
  return host.empty() ? "" : host + path;
}

void Settings::Override(const std::string& key, std::string text) { (*s_Overrides)[key] = std::move(text); }

}  // namespace orvane
