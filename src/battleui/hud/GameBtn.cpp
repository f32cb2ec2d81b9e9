/*
 * Keeps a prop button's lock, free mark and stock in step with the player's data. Init settles the
 * two flags for the level and Refresh combines them with the current stock, so Init comes first
 * and Refresh has to follow a change of the stock.
 */
#include "battleui/hud/GameBtn.h"

#include "framework/values/StringUtil.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

ORVANE_COMPONENT(GameBtn);

void GameBtn::DeclareFields(Fields& fields) {
  fields.Required("button", button);
  // Init and Refresh use the optional parts unchecked, so a button on which they are called needs
  // them all bound.
  fields.Optional("image", image);
  fields.Optional("canvasGroup", canvasGroup);
  fields.Optional("propType", propType);
  fields.Optional("amountObj", amountObj);
  fields.Optional("amountText", amountText);
  fields.Optional("unLimitObj", unLimitObj);
  fields.Optional("lockObj", lockObj);
  fields.Optional("buyIconObj", buyIconObj);
}

void GameBtn::Init(PropType freeProp) {
  m_IsUnLimit = propType == freeProp;
  m_IsUnLock = m_IsUnLimit || UserDataManager::Data::IsPropUnLock(propType);
  lockObj->SetActive(!m_IsUnLock);
  image->Node().SetActive(m_IsUnLock);
  SetInteractable(true);
  Refresh();
}

void GameBtn::Refresh() {
  const int64_t count = UserDataManager::Data::GetPropCountByType(propType);
  const bool isCounted = m_IsUnLock && !m_IsUnLimit;
  unLimitObj->SetActive(m_IsUnLimit);
  // An empty stock shows its 0 too, beside the offer to buy.
  amountObj->SetActive(isCounted);
  buyIconObj->SetActive(isCounted && count <= 0);
  amountText->SetText(StringUtil::DigitToString(count));
}

void GameBtn::SetInteractable(bool interactable) {
  button->SetInteractable(interactable);
  canvasGroup->SetAlpha(interactable ? 1 : 0.5f);
}

}  // namespace orvane
