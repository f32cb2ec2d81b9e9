#include "host/content/Settings.h"

#include <nlohmann/json.hpp>

#include "host/content/Content.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

constexpr const char* kAddress = "Settings";

// Read from the built-in package only: an update is not signed, and must not choose where the player's
// data goes.
struct SettingsFile {
  std::shared_ptr<const Package> package;
  FieldValue::Json json;
};

PerRun<std::map<std::string, std::string>> s_Overrides;
PerRun<SettingsFile> s_File;

const FieldValue::Json& Read() {
  const std::shared_ptr<const Package>& builtIn = Content::Get().BuiltInPackage();
  if (s_File->package != builtIn || !builtIn) {
    const AssetSource* source = builtIn ? builtIn->Find(kAddress) : nullptr;
    if (!source) throw ContentError("the built-in package has no settings");
    *s_File = {builtIn, FieldValue::Parse(source->ReadFile(), kAddress)};
  }
  return s_File->json;
}

template <class T>
T Stored(const std::string& key) {
  return FieldValue(Read(), kAddress)[key].As<T>();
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

bool Settings::Has(const std::string& key) { return Read().contains(key); }

void Settings::Override(const std::string& key, std::string text) { (*s_Overrides)[key] = std::move(text); }

}  // namespace orvane
