/*
 * Answers a setting from the overrides of this run first, and otherwise from the JSON of the
 * built-in package, which is parsed on first use and again when another built-in package has been
 * mounted. Service addresses are put together from these texts, and SecureAddress empties those
 * that IsSecure turns down.
 */
#include "host/content/Settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "host/content/Content.h"
#include "host/core/Console.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

constexpr const char* kAddress = "Settings";

// Read from the built-in package only: an update is not signed, and must not choose where the player's
// data goes.
struct SettingsFile {
  // Holding the package keeps its address from being reused, so comparing pointers in Read is
  // enough to notice a new one.
  std::shared_ptr<const Package> package;
  FieldValue::Json json;
};

PerRun<std::map<std::string, std::string>> s_Overrides;
PerRun<SettingsFile> s_File;

const FieldValue::Json& Read() {
  const std::shared_ptr<const Package>& builtIn = Content::Get().BuiltInPackage();
  // Before the first read both pointers are null and equal, so a missing package needs its own
  // test to reach the error.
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

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // tolower is undefined for negative values, which a plain char may have.
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

bool IsLoopbackHttp(std::string_view address) {
  constexpr std::string_view kScheme = "http://";
  if (!Lowered(address.substr(0, kScheme.size())).starts_with(kScheme)) return false;
  const std::string_view rest = address.substr(kScheme.size());
  // "http://127.0.0.1:1@example.com" goes to example.com.
  if (rest.substr(0, rest.find_first_of("/?#")).find('@') != std::string_view::npos) return false;
  // "localhost:80/x" gives "localhost" and "[::1]:80" gives "[::1]", whose own colons must not end
  // it. A bracket that is never closed gives an empty host.
  const std::string host =
      Lowered(rest.substr(0, rest.starts_with('[') ? rest.find(']') + 1 : rest.find_first_of(":/")));
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

bool IsSecure(std::string_view address) {
  // The setting is read only for a loopback address, so other addresses do not need it to exist.
  return Lowered(address.substr(0, 8)) == "https://" ||
         (IsLoopbackHttp(address) && Settings::Number("allowLoopbackHttp") == 1);
}

}  // namespace

std::string Settings::Text(const std::string& key) {
  // An override also answers for a key that the file lacks.
  return s_Overrides->contains(key) ? s_Overrides->at(key) : Stored<std::string>(key);
}

int Settings::Number(const std::string& key) {
  if (!s_Overrides->contains(key)) return Stored<int>(key);
  // The text is parsed as JSON: "12" gives 12, while "abc" throws ContentError.
  return FieldValue(FieldValue::Parse(s_Overrides->at(key), key), key).As<int>();
}

std::string Settings::Address(const std::string& hostKey, const std::string& path) {
  std::string host = Text(hostKey);
  // "a/" and "/b" join as "a/b"; the path brings its own slash.
  if (host.ends_with('/')) host.pop_back();
  return host.empty() ? "" : host + path;
}

std::string Settings::SecureAddress(const std::string& hostKey, const std::string& path) {
  std::string address = Address(hostKey, path);
  if (address.empty() || IsSecure(address)) return address;
  Console::Warning(fmt::format("The address of '{}' is not https, so nothing is sent to it", hostKey));
  return "";
}

// Looks at the file alone, whatever has been overridden.
bool Settings::Has(const std::string& key) { return Read().contains(key); }

void Settings::Override(const std::string& key, std::string text) { (*s_Overrides)[key] = std::move(text); }

}  // namespace orvane
