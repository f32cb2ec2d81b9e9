/*
 * Fills one reward entry with its icon and amount, and remembers its type for whoever reads the
 * item later.
 */
#include "lobby/rewards/AwardItem.h"

#include "framework/values/StringUtil.h"
#include "lobby/widgets/Pictures.h"

namespace orvane {

ORVANE_COMPONENT(AwardItem);

void AwardItem::DeclareFields(Fields& fields) {
  fields.Required("iconImage", iconImage);
  fields.Required("countText", countText);
  fields.Optional("minutesObj", minutesObj);
}

void AwardItem::Init(orvane::PropType type, int count) {
  // GetAwardForm reads this back on closing to choose what flies from the item's place.
  m_PropType = type;
  ShowPropIcon(iconImage, type);
  countText->SetText(StringUtil::DigitToString(count));
  // Set both ways, so an item given another type loses the unit again.
  if (minutesObj) minutesObj->SetActive(type == PropType::UnLimitEnergy);
}

}  // namespace orvane
