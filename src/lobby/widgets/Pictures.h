#pragma once

#include "config/Enums.h"
#include "host/ui/Image.h"

namespace orvane {

// Puts a sprite on an image once it has loaded. A later request for the same image calls off the earlier.
void ShowSprite(Image* image, Task<AssetRef<Sprite>> loading);
void ShowSprite(Image* image, std::string address);
void ShowPropIcon(Image* image, PropType type);

}  // namespace orvane
