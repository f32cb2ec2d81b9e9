/*
 * Drives two looping ball visuals frame by frame: a scale read from the GameController, so all
 * such balls pulse together, and a particle moved round a circle.
 */
#include "battle/effects/BallEffects.h"

#include "battle/controller/GameController.h"
#include "host/content/Fields.h"
#include "host/core/Time.h"

namespace orvane {

ORVANE_COMPONENT(VariableBallEffect);
ORVANE_COMPONENT(FlyingBallAnim);

void VariableBallEffect::DeclareFields(Fields& fields) { fields.Required("effectTrans", effectTrans); }

void VariableBallEffect::OnFrame() {
  // Without a controller the scale stays as it was.
  if (const GameController* controller = GameController::Ins()) {
    effectTrans->SetLocalScale(controller->VariableEffectScaleCoefficient());
  }
}

void FlyingBallAnim::DeclareFields(Fields& fields) {
  fields.Required("headParticle", headParticle);
  fields.Optional("radius", m_Radius);
  fields.Optional("angleSpeed", m_AngleSpeed);
}

void FlyingBallAnim::OnFrame() {
  // Wraps the angle, so 359 + 2 gives 1 and the float keeps its precision.
  m_CurrentAngle = std::fmod(m_CurrentAngle + m_AngleSpeed * Time::DeltaTime(), 360.0f);
  headParticle->SetLocalPosition(UnitVector(m_CurrentAngle) * m_Radius);
}

}  // namespace orvane
