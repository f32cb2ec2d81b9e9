#pragma once

#include "config/Enums.h"
#include "host/tween/Tween.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// One goal: a ball and how many of it are wanted.
class AimBall final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(int count, BallType ballType);
  // Takes one off the running level's goal, unless that is met.
  void OnBallClear();

 private:
  void ShowCount(int count);

  Handle<Image> ballImage;
  // A template has whichever of these three it needs.
  Handle<Text> remainingText;
  Handle<Text> scoreText;
  Handle<SceneObject> completeObj;  // Stands in for a count of 0.

  BallType m_BallType{};
  Tween m_Bump;
};

}  // namespace orvane
