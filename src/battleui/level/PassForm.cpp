/*
 * Shows the rewards of a passed level and lets the player leave with them. OnOpen copies the
 * awards, and both buttons end in Take, which goes back to the lobby and closes the form. Take
 * rewrites the stored record only when the amounts are to be multiplied.
 */
#include "battleui/level/PassForm.h"

#include "battle/controller/GameController.h"
#include "battleui/LevelFlow.h"
#include "lobby/rewards/AwardItem.h"
#include "platform/adverts/ADSDK.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/awards/PassRewards.h"

namespace orvane {

ORVANE_COMPONENT(PassForm);

void PassForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("adGetBtn", adGetBtn);
  fields.Required("getBtn", getBtn);
  fields.Required("awardRoot", awardRoot);
  fields.Required("awardTemplate", awardTemplate);
}

void PassForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  getBtn->onClick.Add(this, &PassForm::OnClickGetBtn);
  adGetBtn->onClick.Add(this, &PassForm::OnClickAdGetBtn);
}

void PassForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  // The energy paid for the level and these rewards were stored with the pass; the lobby grants them.
  m_PassLevelAwards = GameController::Running().PassLevelAwards();
  for (const auto& [type, amount] : m_PassLevelAwards)
    awardTemplate->Instantiate<AwardItem>(awardRoot)->Init(type, amount);
}

void PassForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  if (isShutdown) return;
  awardRoot->DestroyChildren();
}

void PassForm::OnClickAdGetBtn() {
  ADSDK::Ins()->ShowAD(WhileOpen(*this, [this] { Take(PassRewards::kAdvertFactor); }));
}

void PassForm::Take(int factor) {
  if (factor != 1) {
    // Read first so that whatever else the record holds is kept, as only the awards are replaced.
    // The product starts from the awards shown and not from the stored ones, so a repeat cannot
    // multiply twice: 50 at a factor of 2 stores 100 each time.
    PassRewards::Pending pending = PassRewards::Read().value_or(PassRewards::Pending{});
    pending.awards = m_PassLevelAwards;
    for (auto& [type, amount] : pending.awards) amount *= factor;
    PassRewards::Store(pending);
  }
  ReturnToLobby();
  Close();
}

}  // namespace orvane
