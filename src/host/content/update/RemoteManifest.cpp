#include "host/content/update/RemoteManifest.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

namespace orvane {
namespace {

constexpr size_t kMaxNameLength = 128;
constexpr std::string_view kSettingsAddress = "Settings";
constexpr size_t kSha256Length = 64;
constexpr int kMaxDepth = 8;
constexpr int kMaxKeys = 50'000;
// A file is held in memory until it is verified.
constexpr int64_t kMaxFileSize = 64 << 20;
constexpr int64_t kMaxPackageSize = 1 << 30;

// The asset reader keeps keys in order, which costs it stack for depth and quadratic time for width. A key
// given twice would be read as one entry by one check and as another by the package.
void CheckShape(std::string_view text) {
  using Json = nlohmann::json;
  using Event = Json::parse_event_t;
  int keys = 0;
  std::vector<std::set<std::string>> open;  // The keys of each open object; none for an array.
  const auto limit = [&keys, &open](int depth, Event event, const Json& parsed) {
    keys += event == Event::key || event == Event::object_start;
    if (depth > kMaxDepth || keys > kMaxKeys) throw ContentError("The manifest is too complex");
    if (event == Event::object_start || event == Event::array_start) open.emplace_back();
    if ((event == Event::object_end || event == Event::array_end) && !open.empty()) open.pop_back();
    if (event == Event::key && !open.empty() && !open.back().insert(parsed.get<std::string>()).second)
      throw ContentError(fmt::format("The manifest names '{}' twice", parsed.get<std::string>()));
    return true;
  };
  if (Json::parse(text, limit, false).is_discarded()) throw ContentError("The manifest is not JSON");
}

void CheckFile(const PackageFile& file) {
  RemoteManifest::CheckName(file.name);
  if (file.size < 0 || file.size > kMaxFileSize)
    throw ContentError(fmt::format("The size of '{}' is out of range", file.name));
  if (file.sha256.size() != kSha256Length ||
      file.sha256.find_first_not_of("0123456789abcdef") != std::string::npos)
    throw ContentError(fmt::format("'{}' has no SHA-256", file.name));
}

}  // namespace

void RemoteManifest::CheckName(std::string_view name) {
  const auto isPlain = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           c == '-' || c == '.';
  };
  if (name.empty() || name.size() > kMaxNameLength || name.starts_with('.') ||
      !std::ranges::all_of(name, isPlain)) {
    throw ContentError("A version or a file name is not a plain name");
  }
}

std::shared_ptr<const Package> RemoteManifest::Read(std::string_view text, std::string_view version,
                                                    const Package& builtIn, const Package::Locator& locate) {
  // What is no JSON may be a page that a network on the way put in its place, so it is not held against the
  // version; any fault of the JSON is.
  if (!nlohmann::json::accept(text)) throw ContentError("The manifest is not JSON");
  try {
    return ReadJson(text, version, builtIn, locate);
  } catch (const RefusedVersion&) {
    throw;
  } catch (const ContentError& error) {
    throw RefusedVersion(error.what());
  }
}

std::shared_ptr<const Package> RemoteManifest::ReadJson(std::string_view text, std::string_view version,
                                                        const Package& builtIn,
                                                        const Package::Locator& locate) {
  CheckShape(text);
  int64_t totalSize = 0;
  std::set<std::string> names;
  auto package = std::make_shared<const Package>(text, [&](const PackageFile& file) {
    CheckFile(file);
    if (!names.insert(file.name).second)
      throw ContentError(fmt::format("The manifest names the file '{}' twice", file.name));
    totalSize += file.size;
    if (totalSize > kMaxPackageSize) throw ContentError("The package is too large");
    return locate(file);
  });
  if (package->Name() != builtIn.Name() || package->Version() != version)
    throw ContentError("The manifest is that of another package or version");

  // The program's code may name any asset it was built with.
  for (const auto& [address, source] : builtIn.Assets()) {
    const AssetSource* updated = package->Find(address);
    if (!updated || updated->type != source.type)
      throw ContentError(fmt::format("The manifest lacks the {} '{}'", source.type, address));
  }
  // The settings hold the service addresses and keys: an unsigned update must not choose where the player's
  // data goes.
  if (const AssetSource* settings = builtIn.Find(kSettingsAddress)) {
    const AssetSource* updated = package->Find(kSettingsAddress);
    if (package->FindFile(updated->file)->sha256 != builtIn.FindFile(settings->file)->sha256)
      throw RefusedVersion("The update changes the program's settings");
  }
  return package;
}

}  // namespace orvane
