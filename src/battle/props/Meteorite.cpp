/*
 * Steers the entity towards a ball, one physics step at a time, and strikes that ball on arrival.
 * OnShow sets start and aim, OnPhysicsStep runs while m_IsShoot holds, and ClearSelf ends the
 * flight.
 */
#include "battle/props/Meteorite.h"

#include "battle/controller/GameController.h"
#include "config/GlobalDataTable.h"
#include "framework/sound/SoundExtension.h"
#include "host/content/Fields.h"
#include "host/core/Time.h"

namespace orvane {

ORVANE_COMPONENT(Meteorite);

void Meteorite::DeclareFields(Fields& fields) {
  fields.Required("meteorite", meteorite);
  fields.Required("bomb", bomb);
}

void Meteorite::OnShow(const UserData& info) {
  m_TargetBall = info.As<MeteoriteShowArgs>().TargetBall;
  m_LastPos = GameController::Ins()->MeteoritePos();
  Node().SetPosition(m_LastPos);
  // The start position stays the aim if the ball is already gone, so the first step then counts as
  // an arrival.
  if (const BallBase* target = m_TargetBall.Get()) m_LastPos = target->Node().Position();
  meteorite->SetActive(true);
  bomb->SetActive(false);
  m_IsShoot = true;
}

void Meteorite::OnPhysicsStep() {
  constexpr float kArrivalDistance = 0.1f;
  if (!m_IsShoot) return;
  // In the Pass state the flight ends without blast, sound or strike.
  if (GameController::Ins()->State() == GameState::Pass) {
    ClearSelf();
    return;
  }

  BallBase* target = m_TargetBall.Get();
  if (target) m_LastPos = target->Node().Position();
  meteorite->SetUp(Node().Position() - m_LastPos);
  const float step = GlobalDataTable::Tables()->TbMeteoriteData->Speed * Time::kPhysicsStep;
  Node().SetPosition(MoveTowards(Node().Position(), m_LastPos, step));
  if (glm::distance(Node().Position(), m_LastPos) >= kArrivalDistance) return;

  SoundExtension::PlaySound(SoundType::Item_Meteorite);
  bomb->SetActive(true);
  ClearSelf();
  if (target) target->Strike();
}

Task<> Meteorite::ClearSelf() {
  m_IsShoot = false;
  meteorite->SetActive(false);
  // The meteorite vanishes at once, but the entity stays another second so that the blast can be
  // seen.
  co_await Seconds(1);
  Hide();
}

}  // namespace orvane
