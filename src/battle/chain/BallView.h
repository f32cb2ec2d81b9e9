#pragma once

#include "config/Enums.h"
#include "host/scene/Component.h"

namespace orvane {

class Animator;
class SortingGroup;
class SpriteRenderer;

// How a ball looks, in a chain, in flight or in the emitter. Only the body turns with the track: the light
// always comes from the top left.
class BallView final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  // `rollPhase` is the place in the rolling animation, from 0 to 1.
  void Show(BallType type, float rollPhase = 0);
  float RollPhase() const;
  void SetRollSpeed(float unitsPerSecond);
  void SetHeading(Vec2 direction);

  int SortingLayer() const { return m_Layer; }
  void SetSortingLayer(int layer);
  void SetObstacle(BallObstacle obstacle);
  void SetSelected(bool selected);
  void SetGlowing(bool glowing);

 private:
  Handle<Animator> m_Animator;
  Handle<SpriteRenderer> m_SpriteRender;
  Handle<SpriteRenderer> m_ShadowSpriteRender;
  Handle<SpriteRenderer> m_ShineSpriteRender;
  Handle<SpriteRenderer> m_ObstacleSpriteRender;
  Handle<SortingGroup> m_FlyingBallLayer;
  Handle<SortingGroup> variableBallEffect;
  Handle<SpriteRenderer> selectedSpriteRenderer;

  int m_Layer = 0;
  bool m_Rolls = true;
};

}  // namespace orvane
