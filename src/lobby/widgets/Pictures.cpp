/*
 * Loads sprites and sets them on images; an address or a prop type is first turned into a loading
 * task.
 */
#include "lobby/widgets/Pictures.h"

#include "framework/GameEntry.h"
#include "framework/resource/EnumToResUtil.h"

namespace orvane {

namespace {

Task<> SetWhenLoaded(Image* image, Task<AssetRef<Sprite>> loading) { image->SetSprite(co_await loading); }

}  // namespace

void ShowSprite(Image* image, Task<AssetRef<Sprite>> loading) {
  // Has to precede the new task: an earlier load that finished later would replace the newer
  // sprite.
  image->CancelTasks();
  SetWhenLoaded(image, std::move(loading));
}

void ShowSprite(Image* image, std::string address) {
  ShowSprite(image, GameEntry::Resource().LoadAsset<Sprite>(std::move(address)));
}

void ShowPropIcon(Image* image, PropType type) { ShowSprite(image, EnumToResUtil::GetPropIcon(type)); }

}  // namespace orvane
