#pragma once

#include "config/Enums.h"
#include "host/scene/Component.h"
#include "host/tasks/Task.h"

namespace orvane {

class Animator;
class SortingGroup;
class SpriteRenderer;

// The overlay of a chain ball that, for a while, sets off an effect when it is cleared. It pulses at first,
// then shows the effect's icon, which flickers as its time runs out.
class VaryBall final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  bool IsOn() const { return m_IsOn; }
  VaryBallType Type() const { return m_VaryBallType; }
  void TurnOn(VaryBallType type, BallType ballType);
  void TurnOff();
  void SetLayer(int layer);

 private:
  Routine StopVary();

  Handle<SortingGroup> sortingGroup;
  Handle<SpriteRenderer> spriteRenderer;
  Handle<SpriteRenderer> breatheSpriteRenderer;
  Handle<Animator> breatheAnimator;
  Handle<Animator> appearAnimator;
  Handle<Animator> iconAnimator;
  bool m_IsOn = false;
  VaryBallType m_VaryBallType{};
};

}  // namespace orvane
