/*
 * Drives the sprites and the rolling animation of one ball. Show picks the animation for a type
 * and decides whether the body rolls; SetHeading relies on that decision, so a change of type
 * needs Show before the next heading. RollPhase reads back the place in the animation, in the form
 * that Show takes.
 */
#include "battle/chain/BallView.h"

#include "battle/BattleRes.h"
#include "battle/chain/BallAnimation.h"
#include "battle/chain/BallColors.h"
#include "host/draw/Animator.h"
#include "host/draw/SpriteRenderer.h"

namespace orvane {

ORVANE_COMPONENT(BallView);

void BallView::DeclareFields(Fields& fields) {
  fields.Required("animator", m_Animator);
  fields.Required("body", m_SpriteRender);
  fields.Required("shadow", m_ShadowSpriteRender);
  fields.Required("shine", m_ShineSpriteRender);
  fields.Required("obstacle", m_ObstacleSpriteRender);
  fields.Required("wings", m_FlyingBallLayer);
  fields.Required("variableBallEffect", variableBallEffect);
  fields.Required("selected", selectedSpriteRenderer);
}

void BallView::Show(BallType type, float rollPhase) {
  // A type with no animation name leaves the animator as it was, and `rollPhase` is then ignored.
  if (const std::string state = BallAnimation::GetBallAnimName(type); !state.empty())
    m_Animator->Play(state, rollPhase);
  m_Rolls = !BallTypeUtil::IsDiaMondeBall(type) && type != BallType::Bomb;
  // Clears the turn left by an earlier heading; SetHeading then holds such a ball at (1, 0).
  if (!m_Rolls) m_SpriteRender->Node().SetRotation(0);
  m_ShineSpriteRender->SetEnabled(BallTypeUtil::IsBaseBall(GroupColorOf(type)));
  m_FlyingBallLayer->Node().SetActive(BallTypeUtil::IsFlyingBall(type));
}

float BallView::RollPhase() const { return m_Animator->NormalizedTime(); }

void BallView::SetRollSpeed(float unitsPerSecond) {
  constexpr float kAnimationSpeedPerUnit = 3.5f;
  // At 2 units per second the animation runs at speed 7; a ball rolling back gives a negative
  // speed.
  m_Animator->SetSpeed(kAnimationSpeedPerUnit * unitsPerSecond);
}

void BallView::SetHeading(Vec2 direction) {
  m_SpriteRender->Node().SetRight(m_Rolls ? direction : Vec2(1, 0));
}

void BallView::SetSortingLayer(int layer) {
  m_Layer = layer;
  // Layer 10 puts the shadow at 9 and the selection mark at 12, so two balls' sprites keep fully
  // apart only when their layers differ by at least 4.
  m_ShadowSpriteRender->SetSortingOrder(layer - 1);
  m_SpriteRender->SetSortingOrder(layer);
  m_ShineSpriteRender->SetSortingOrder(layer);
  m_ObstacleSpriteRender->SetSortingOrder(layer + 1);
  m_FlyingBallLayer->SetSortingOrder(layer + 1);
  variableBallEffect->SetSortingOrder(layer + 1);
  selectedSpriteRenderer->SetSortingOrder(layer + 2);
}

void BallView::SetObstacle(BallObstacle obstacle) {
  m_ObstacleSpriteRender->SetSprite(BattleRes::GetBallObsSprite(obstacle));
  m_ObstacleSpriteRender->SetEnabled(obstacle != BallObstacle::None);
}

void BallView::SetSelected(bool selected) { selectedSpriteRenderer->Node().SetActive(selected); }

void BallView::SetGlowing(bool glowing) { variableBallEffect->Node().SetActive(glowing); }

}  // namespace orvane
