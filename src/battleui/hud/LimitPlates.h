#pragma once

#include <optional>

#include "host/ui/Image.h"
#include "host/ui/Text.h"

// The two things that a level can run out of.
namespace orvane {

class StepsPlate final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(std::optional<int> steps);
  void OnShoot();

 private:
  Handle<Text> stepsText;
  Handle<SceneObject> unLimitStepObj;
};

class TimePlate final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(float allTime);
  void ProgressUpdate(float time) { progressImage->SetFillAmount(m_AllTime > 0 ? time / m_AllTime : 1); }

 private:
  void OnDisable() override { progressImage->SetFillAmount(0); }

  Handle<Image> progressImage;
  std::vector<Handle<Text>> timeTexts;  // Evenly spaced, the last at the bar's end.
  float m_AllTime = 0;
};

}  // namespace orvane
