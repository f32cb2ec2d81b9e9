#pragma once

#include "host/scene/Component.h"

namespace orvane {

// Pulses the glow of a colour-changing ball, in step with all the others.
class VariableBallEffect final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnFrame() override;

  Handle<SceneObject> effectTrans;
};

// Circles a spark around a flying ball.
class FlyingBallAnim final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnFrame() override;

  Handle<SceneObject> headParticle;
  float m_Radius = 0.22f;
  float m_AngleSpeed = 120;
  float m_CurrentAngle = 0;
};

}  // namespace orvane
