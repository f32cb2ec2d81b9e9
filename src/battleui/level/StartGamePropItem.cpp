/*
 * Runs one prop slot as a toggle. Init fixes whether the prop is unlocked and whether the tutorial
 * forces it, then ChangeState draws the choice from those flags and the current stock. A click
 * flips the choice or, without stock, opens the purchase offer. Nothing leaves the stock until
 * Spend.
 */
#include "battleui/level/StartGamePropItem.h"

#include "battleui/pause/BuyPropForm.h"
#include "config/GlobalDataTable.h"
#include "framework/resource/EnumToResUtil.h"
#include "framework/values/StringUtil.h"
#include "playerdata/UserDataManager.h"

namespace orvane {
namespace {

using Data = UserDataManager::Data;

// An UnLockLevelId of 4 reads as level 5 in the caption; a prop without a row gets a caption with
// no number.
std::string UnlockCaption(PropType prop) {
  const PropUnLock* row = GlobalDataTable::Tables()->TbPropUnLock->FindFirst(&PropUnLock::Type, prop);
  return row ? fmt::format("{}关解锁", row->UnLockLevelId + 1) : "未解锁";
}

}  // namespace

ORVANE_COMPONENT(StartGamePropItem);

void StartGamePropItem::DeclareFields(Fields& fields) {
  fields.Required("propType", propType);
  fields.Required("bgImage", bgImage);
  fields.Required("iconImage", iconImage);
  fields.Required("adIcon", adIcon);
  fields.Required("usingIcon", usingIcon);
  fields.Required("amountObj", amountObj);
  fields.Required("amountText", amountText);
  fields.Required("nameText", nameText);
  fields.Required("commonBtn", commonBtn);
}

void StartGamePropItem::OnCreate() { commonBtn->onClick.Add(this, &StartGamePropItem::OnClickCommonBtn); }

void StartGamePropItem::Init(PropType freeType) {
  m_IsUnLock = Data::IsPropUnLock(propType);
  // A tutorial prop that is still locked is not forced, so its slot stays an ordinary locked one.
  m_IsForeUse = m_IsUnLock && freeType == propType;
  nameText->SetText(m_IsUnLock ? std::string(EnumToResUtil::GetPropName(propType)) : UnlockCaption(propType));
  ChangeState(m_IsForeUse);
  ShowIcon();
}

Task<> StartGamePropItem::ShowIcon() {
  iconImage->SetSprite(co_await (m_IsUnLock ? EnumToResUtil::GetPropIcon(propType)
                                            : GameEntry::Resource().LoadAsset<Sprite>("Icon_UnLock")));
}

void StartGamePropItem::ChangeState(bool isUse) {
  m_IsUse = isUse;
  const int64_t count = Data::GetPropCountByType(propType);
  const bool canChoose = m_IsUnLock && !isUse;
  bgImage->SetSprite(GameEntry::Resource().LoadAssetSync<Sprite>(isUse ? "StartGamePropItem_Using"
                                                                       : "StartGamePropItem_UnUse"));
  usingIcon->SetActive(isUse);
  adIcon->SetActive(canChoose && count <= 0);
  amountObj->SetActive(canChoose && count > 0);
  amountText->SetText(StringUtil::DigitToString(count));
}

void StartGamePropItem::OnClickCommonBtn() {
  if (!m_IsUnLock || m_IsForeUse) return;
  // A chosen slot can be given back whatever the stock says; an unchosen one needs at least one in
  // stock.
  if (m_IsUse || Data::GetPropCountByType(propType) > 0) return ChangeState(!m_IsUse);
  Log::Info("弹出购买道具界面");
  // Closing the offer redraws the slot unchosen with the stock read afresh: going from 0 to 1
  // swaps the advert icon for the amount.
  const Callback<> showStock(this, [this] { ChangeState(false); });
  // The lobby queues the start form in a group that would cover the offer.
  const bool isQueued = Node().GetInParents<UIFormLogic>()->Group()->Name() == UIGroup::PopUp;
  GameEntry::UI().OpenUIForm<BuyPropForm>(BuyPropFormArgs{propType, showStock},
                                          isQueued ? UIGroup::PopUp : UIGroup::Main);
}

bool StartGamePropItem::Spend() const {
  // Each call takes one more, so call it once per start: a chosen slot with 3 in stock leaves 2, a
  // forced one leaves 3.
  if (m_IsUse && !m_IsForeUse) Data::SetPropCountByType(propType, Data::GetPropCountByType(propType) - 1);
  return m_IsUse;
}

}  // namespace orvane
