/*
 * Hands out assets by address and type, making each from the mounted package on first request and
 * sharing it afterwards. One address may be loaded as several types, so lookups go through a range
 * of entries. Making an asset may fetch others, and the chain in progress is tracked to catch
 * cycles.
 */
#include "host/content/Content.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

namespace orvane {

void Content::Mount(std::shared_ptr<const Package> package) {
  // What was loaded came from the old package and must not answer for the new one.
  m_Loaded.clear();
  m_Package = std::move(package);
  if (!m_Package) m_BuiltIn = nullptr;
}

void Content::MountBuiltIn(std::shared_ptr<const Package> package) {
  m_BuiltIn = package;
  Mount(std::move(package));
}

void Content::Trial(std::shared_ptr<const Package> package, const std::function<void()>& work) {
  // Package, cache and loading chain are all set aside, so `work` sees only the trial package.
  // They come back even if it throws, and what it loaded leaves the cache.
  auto previous = std::exchange(m_Package, std::move(package));
  auto loaded = std::exchange(m_Loaded, {});
  auto loading = std::exchange(m_Loading, {});
  const auto restore = [&] {
    m_Package = std::move(previous);
    m_Loaded = std::move(loaded);
    m_Loading = std::move(loading);
  };
  try {
    work();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

bool Content::Has(std::string_view address) { return Get().m_Package && Get().m_Package->Find(address); }

void Content::Unload(std::string_view address) {
  auto& loaded = Get().m_Loaded;
  for (auto [entry, end] = loaded.equal_range(address); entry != end;) {
    // A count of 1 means that only the cache still holds the asset.
    entry = entry->second.asset.use_count() == 1 ? loaded.erase(entry) : std::next(entry);
  }
}

void Content::UnloadUnused() {
  // Dropping one asset may release others that it held.
  while (
      std::erase_if(Get().m_Loaded, [](const auto& entry) { return entry.second.asset.use_count() == 1; })) {
  }
}

void Content::ReadJson(const AssetSource& source, const Fields::Declaration& declare) {
  const FieldValue::Json json = FieldValue::Parse(source.ReadFile(), source.address);
  Fields::Read(FieldValue(json, source.address), declare);
}

Content::AnyAsset Content::FindLoaded(std::string_view address, std::string_view typeName) const {
  for (auto [entry, end] = m_Loaded.equal_range(address); entry != end; ++entry) {
    if (entry->second.typeName == typeName) return entry->second.asset;
  }
  return nullptr;
}

Content::AnyAsset Content::Fetch(std::string_view address, std::string_view typeName,
                                 AnyAsset (*make)(const AssetSource&)) {
  if (AnyAsset asset = FindLoaded(address, typeName)) return asset;
  const AssetSource* source = m_Package ? m_Package->Find(address) : nullptr;
  if (!source) throw ContentError(fmt::format("there is no asset '{}'", address));
  // If a fetches b and b fetches a, the second request for a finds it in the chain and throws
  // instead of recursing without end.
  if (std::ranges::find(m_Loading, address) != m_Loading.end()) {
    throw ContentError(fmt::format("'{}' includes itself", address));
  }

  m_Loading.emplace_back(address);
  AnyAsset asset;
  try {
    asset = make(*source);
  } catch (...) {
    // Without this, a failed asset would be reported as including itself at the next try.
    m_Loading.pop_back();
    throw;
  }
  m_Loading.pop_back();
  m_Loaded.emplace(address, Loaded{typeName, asset});
  return asset;
}

}  // namespace orvane
