#pragma once

#include "battle/shots/BombBall.h"

namespace orvane {

class LineRenderer;

// The laser's beam, active while it fires.
class Laser final : public BombExplosion {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnFrame() override;

  Handle<SceneObject> posFlag;  // The far end.
  std::vector<Handle<LineRenderer>> lineRenderers;
};

}  // namespace orvane
