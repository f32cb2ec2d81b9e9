/*
 * Fills a slot of the prize draw with its prize's picture, name and amount. The markers for the
 * passing light and for the win are left alone here; the plate drives them during a draw.
 */
#include "lobby/draw/PrizeDrawItem.h"

#include "framework/resource/EnumToResUtil.h"
#include "framework/values/StringUtil.h"
#include "lobby/widgets/Pictures.h"

namespace orvane {

ORVANE_COMPONENT(PrizeDrawItem);

void PrizeDrawItem::DeclareFields(Fields& fields) {
  fields.Required("bgImage", bgImage);
  fields.Required("iconImage", iconImage);
  fields.Required("nameText", nameText);
  fields.Required("amountText", amountText);
  fields.Required("minutesObj", minutesObj);
  fields.Required("selectObj", selectObj);
  fields.Required("drawOnObj", drawOnObj);
}

void PrizeDrawItem::Init(PropType type, int amount) {
  ShowPropIcon(iconImage, type);
  nameText->SetText(std::string(EnumToResUtil::GetPropName(type)));
  amountText->SetText(StringUtil::DigitToString(amount));
  // For unlimited energy the amount is a time.
  minutesObj->SetActive(type == PropType::UnLimitEnergy);
}

}  // namespace orvane
