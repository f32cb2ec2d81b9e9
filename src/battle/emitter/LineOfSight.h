#pragma once

#include "config/Enums.h"
#include "host/physics/Physics.h"

namespace orvane {

class LineRenderer;

// The aiming line: from the emitter to the first chain ball in its way, in the current ball's colour.
class LineOfSight final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnCurBallChange(BallType ballType);
  void Refresh();
  float GetLineLength() const;

 private:
  void OnFrame() override;

  Handle<LineRenderer> lineRenderer;
  Handle<SceneObject> posFlag;  // Where the line ends when it meets nothing.
  Handle<SceneObject> originPos;
  Handle<SceneObject> hitMark;
  float baseSpeed = -1.5f;
  float topSpeed = -1;
  float scaleFactor = 0.5f;
  std::vector<RayHit> m_Hits;
};

}  // namespace orvane
