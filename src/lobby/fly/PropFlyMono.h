#pragma once

#include "host/core/Callback.h"
#include "host/tween/Tween.h"
#include "host/ui/Image.h"

namespace orvane {

// One flying reward icon. Positions are the world's.
class PropFlyMono : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(AssetRef<Sprite> sprite);
  // Flies along a curve, goes back to the controller's pool and runs `complete`.
  virtual Task<> MoveParabola(Vec3 start, Vec3 end, float time, Callback<> complete);

 protected:
  // A curve's control point: part of the way across, and on the far side of the start from the end.
  static Vec3 SwingPoint(Vec3 start, Vec3 end);
  // Moves along the curve, calling `moved` after each step.
  Tween FollowCurve(Vec3 start, Vec3 control, Vec3 end, float seconds, Callback<> moved = nullptr);

  Handle<Image> propImage;
};

}  // namespace orvane
