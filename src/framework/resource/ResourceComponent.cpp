/*
 * Loads and releases content, using the map from asset to address because an unload is asked for
 * by asset but passed on by address.
 */
#include "framework/resource/ResourceComponent.h"

#include "framework/core/GameCoreException.h"

namespace orvane {

ORVANE_COMPONENT(ResourceComponent);

Task<AssetRef<Template>> ResourceComponent::LoadTemplate(std::string assetName) {
  AssetRef<Template> asset = co_await LoadAsset<Template>(assetName);
  if (!asset) throw GameCoreException("Can not find template '{0}'.", assetName);
  co_return asset;
}

void ResourceComponent::UnloadAsset(AssetRef<void> asset) {
  const auto found = m_LoadedAssets.find(asset);
  // An asset that is not recorded, or was already unloaded, is ignored.
  if (found == m_LoadedAssets.end()) return;
  // The address is moved out before the erase destroys it. The map's reference and the argument's
  // are both dropped before the content is told to unload.
  const std::string address = std::move(found->second);
  m_LoadedAssets.erase(found);
  asset.reset();
  Content::Unload(address);
}

Task<Handle<SceneObject>> ResourceComponent::LoadScene(std::string sceneAssetName) {
  AssetRef<Template> scene = co_await LoadTemplate(std::move(sceneAssetName));
  const Handle<SceneObject> root = scene->Instantiate();
  UnloadAsset(std::move(scene));
  co_return root;
}

void ResourceComponent::UnloadScene(SceneObject* scene) {
  if (scene) scene->Destroy();
}

std::string ResourceComponent::GetVersion() const {
  const auto& package = Content::Get().MountedPackage();
  return package ? package->Version() : std::string();
}

}  // namespace orvane
