#pragma once

#include <map>

#include "framework/core/GameCoreComponent.h"
#include "host/content/Template.h"
#include "host/core/Callback.h"

namespace orvane {

// Assets of the content package by address. What it has loaded stays loaded until `UnloadAsset`.
class ResourceComponent : public GameCoreComponent {
 public:
  // Null for an unknown address; an asset of another type fails the task. A first load completes on a later
  // frame, any other at once.
  template <class T>
  Task<AssetRef<T>> LoadAsset(std::string assetName) {
    if (!Content::Has(assetName)) {
      co_await NextFrame();
      co_return nullptr;
    }
    AssetRef<T> asset = co_await Content::Load<T>(assetName);
    m_LoadedAssets[asset] = std::move(assetName);
    co_return asset;
  }

  // The callback is also told of a null asset.
  template <class T>
  Task<> LoadAsset(std::string assetName, Callback<AssetRef<T>> callback) {
    callback(co_await LoadAsset<T>(std::move(assetName)));
  }

  template <class T>
  AssetRef<T> LoadAssetSync(std::string assetName) {
    if (!Content::Has(assetName)) return nullptr;
    AssetRef<T> asset = Content::LoadNow<T>(assetName);
    m_LoadedAssets[asset] = std::move(assetName);
    return asset;
  }

  // For a template that must exist: an unknown address fails the task.
  Task<AssetRef<Template>> LoadTemplate(std::string assetName);

  // Whoever still holds the asset can go on using it.
  void UnloadAsset(AssetRef<void> asset);
  void ForceUnloadUnusedAssets() { Content::UnloadUnused(); }

  // A scene is a template placed at the top, beside what is there.
  Task<Handle<SceneObject>> LoadScene(std::string sceneAssetName);
  void UnloadScene(SceneObject* scene);

  std::string GetVersion() const;

  void Shutdown() override { m_LoadedAssets.clear(); }

 private:
  std::map<AssetRef<void>, std::string> m_LoadedAssets;  // With their addresses.
};

}  // namespace orvane
