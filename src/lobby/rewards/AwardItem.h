#pragma once

#include "config/Enums.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

// One entry of a reward: its icon and amount.
class AwardItem : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  // The count of unlimited energy is minutes.
  void Init(orvane::PropType type, int count);
  orvane::PropType PropType() const { return m_PropType; }

 private:
  Handle<Image> iconImage;
  Handle<Text> countText;
  Handle<SceneObject> minutesObj;  // Optional: the unit, shown for unlimited energy.
  orvane::PropType m_PropType{};
};

}  // namespace orvane
