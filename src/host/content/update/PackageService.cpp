/*
 * Keeps a per-run registry of packages by name, which the static methods share: creation requires
 * the initialised flag, while lookup and the default package work without checking it.
 */
#include "host/content/update/PackageService.h"

#include <fmt/core.h>

#include "host/core/Console.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

struct Registry {
  bool isInitialized = false;
  // Map nodes stay put as others are added, so references and pointers handed out earlier remain
  // good.
  std::map<std::string, ContentPackage> packages;
  Handle<ContentPackage> defaultPackage;
};

PerRun<Registry> s_Registry;

}  // namespace

void PackageService::Initialize() {
  if (std::exchange(s_Registry->isInitialized, true))
    Console::Warning("The package service is already initialised");
}

ContentPackage& PackageService::CreatePackage(const std::string& name) {
  if (!s_Registry->isInitialized) throw std::logic_error("The package service is not initialised");
  // The first `name` is the key, the second the constructor's argument; a taken name constructs
  // nothing and leaves the existing package as it is.
  const auto [entry, isNew] = s_Registry->packages.try_emplace(name, name);
  if (!isNew) throw std::logic_error(fmt::format("The package '{}' already exists", name));
  return entry->second;
}

ContentPackage* PackageService::FindPackage(const std::string& name) {
  const auto found = s_Registry->packages.find(name);
  return found == s_Registry->packages.end() ? nullptr : &found->second;
}

void PackageService::SetDefaultPackage(ContentPackage& package) { s_Registry->defaultPackage = &package; }

ContentPackage* PackageService::DefaultPackage() { return s_Registry->defaultPackage; }

}  // namespace orvane
