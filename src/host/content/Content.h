#pragma once

#include <functional>
#include <map>

#include "host/content/Fields.h"
#include "host/content/Package.h"
#include "host/core/Service.h"
#include "host/tasks/Task.h"

namespace orvane {

// A loaded asset, shared by all who use it. As a template field it is written as its address, or null.
template <class T>
using AssetRef = std::shared_ptr<const T>;

// The file of a text or bytes asset, as it is.
struct TextAsset {
  std::string text;

  static AssetRef<TextAsset> Load(const AssetSource& source) {
    return std::make_shared<TextAsset>(TextAsset{source.ReadFile()});
  }
};

// Loads assets by address from the mounted package, and keeps them. An asset class either has
// `static AssetRef<T> Load(const AssetSource&)`, or has DeclareFields and is read from a JSON file.
// A missing or malformed asset throws ContentError.
class Content : public Service<Content> {
 public:
  // Later loads come from this package; assets in use stay valid.
  void Mount(std::shared_ptr<const Package> package);
  const std::shared_ptr<const Package>& MountedPackage() const { return m_Package; }
  // The package that came with the program, which updates never replace as the source of its settings.
  void MountBuiltIn(std::shared_ptr<const Package> package);
  const std::shared_ptr<const Package>& BuiltInPackage() const { return m_BuiltIn; }

  // Runs `work` with loads coming from `package` and from nothing loaded before; then all is as it was,
  // also when `work` throws.
  void Trial(std::shared_ptr<const Package> package, const std::function<void()>& work);

  static bool Has(std::string_view address);

  template <class T>
  static AssetRef<T> LoadNow(std::string_view address) {
    return std::static_pointer_cast<const T>(Get().Fetch(address, TypeName<T>(), &Make<T>));
  }

  // A first load completes on a later frame; any other at once.
  template <class T>
  static Task<AssetRef<T>> Load(std::string address) {
    if (!Get().FindLoaded(address, TypeName<T>())) co_await NextFrame();
    co_return LoadNow<T>(address);
  }

  // Forgets what nobody else holds: at one address, or everywhere.
  static void Unload(std::string_view address);
  static void UnloadUnused();

 private:
  using AnyAsset = std::shared_ptr<const void>;

  struct Loaded {
    std::string_view typeName;
    AnyAsset asset;
  };

  template <class T>
  static AnyAsset Make(const AssetSource& source) {
    if constexpr (requires { T::Load(source); }) {
      return T::Load(source);
    } else {
      auto asset = std::make_shared<T>();
      ReadJson(source, [&asset](Fields& fields) { asset->DeclareFields(fields); });
      return asset;
    }
  }

  static void ReadJson(const AssetSource& source, const Fields::Declaration& declare);
  AnyAsset FindLoaded(std::string_view address, std::string_view typeName) const;
  AnyAsset Fetch(std::string_view address, std::string_view typeName, AnyAsset (*make)(const AssetSource&));

  std::shared_ptr<const Package> m_Package;
  std::shared_ptr<const Package> m_BuiltIn;
  std::multimap<std::string, Loaded, std::less<>> m_Loaded;
  std::vector<std::string> m_Loading;
};

// An asset read from JSON may also be written out in place of its address.
template <class T>
struct FieldReader<AssetRef<T>> {
  static void Read(const FieldValue& value, AssetRef<T>& field) {
    field = nullptr;
    if (value.IsNull()) return;
    if constexpr (HasFields<T>) {
      if (value.IsObject()) {
        auto asset = std::make_shared<T>();
        FieldReader<T>::Read(value, *asset);
        field = std::move(asset);
        return;
      }
    }
    const std::string& address = value.AsString();
    try {
      field = Content::LoadNow<T>(address);
    } catch (const ContentError& error) {
      value.Fail(error.what());
    }
  }
};

}  // namespace orvane
