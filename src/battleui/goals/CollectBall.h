#pragma once

#include "config/Enums.h"
#include "host/core/Callback.h"
#include "host/ui/Image.h"

namespace orvane {

// A cleared ball on its way to its goal.
class CollectBall final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(BallType ballType);
  // Through the world points after the first, gathering speed all the way.
  Task<> MovePath(std::vector<Vec3> path, float speed, Callback<> callback);

 private:
  Handle<Image> ballImage;
};

}  // namespace orvane
