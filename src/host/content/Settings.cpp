#include "host/content/Settings.h"

#include <nlohmann/json.hpp>

#include "host/content/Content.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

constexpr const char* kAddress = "Settings";

struct SettingsFile {
  FieldValue::Json json = FieldValue::Parse(Content::LoadNow<TextAsset>(kAddress)->text, kAddress);
};

PerRun<SettingsFile> s_File;
PerRun<std::map<std::string, std::string>> s_Overrides;

}  // namespace

std::string Settings::Text(const std::string& key) {
  return s_Overrides->contains(key) ? s_Overrides->at(key)
                                    : FieldValue(s_File->json, kAddress)[key].AsString();
}

int Settings::Number(const std::string& key) { return FieldValue(s_File->json, kAddress)[key].As<int>(); }

std::string Settings::Address(const std::string& hostKey, const std::string& path) {
  std::string host = Text(hostKey);
  if (host.ends_with('/')) host.pop_back();
  return host.empty() ? "" : host + path;
}

void Settings::Override(const std::string& key, std::string text) { (*s_Overrides)[key] = std::move(text); }

}  // namespace orvane
