#pragma once

#include "config/Enums.h"
#include "framework/values/GuideType.h"
#include "host/scene/SceneObject.h"

namespace orvane {

struct GuideFormArgs {
  GuideType Type{};
  Handle<SceneObject> targetGo;  // Receives the touches that fall on it.
  Handle<SceneObject> maskCenterGo;
  float CircleRadius = 0;
};

struct OutGamePropGuideFormArgs {
  PlayerGuideType Type{};
  Handle<SceneObject> item;  // The prop's slot on the level start form.
};

}  // namespace orvane
