/*
 * Shows a new player the starter reward and grants it on a tap of the button. The stored claim
 * flag is read before anything is given, so once it is set a tap merely closes the form. Display
 * and grant build their list from the same function and so cannot differ.
 */
#include "lobby/rewards/NewPlayerAwardForm.h"

#include "playerdata/records/LocalNewPlayerAwardData.h"

namespace orvane {

namespace {

Awards StarterAwards() {
  return {{PropType::Coin, 500},
          {PropType::Bomb, 1},
          {PropType::LineOfSight, 1},
          {PropType::HourGlass, 1},
          {PropType::UnLimitEnergy, 30}};
}

}  // namespace

ORVANE_COMPONENT(NewPlayerAwardForm);

void NewPlayerAwardForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("getAwardBtn", getAwardBtn);
  fields.Required("awardRoot", awardRoot);
}

void NewPlayerAwardForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  getAwardBtn->onClick.Add(this, &NewPlayerAwardForm::OnClickGetAwardBtn);
  awardRoot->Show(StarterAwards());
}

// The claim and the gift are stored in one frame.
void NewPlayerAwardForm::OnClickGetAwardBtn() {
  auto& claim = UserDataManager::LocalData<LocalNewPlayerAwardData>();
  if (claim.IsGetNewPlayerAward()) return Close();
  // Set ahead of the grant, so that a second tap before the form has gone finds the claim taken.
  claim.SetIsGetNewPlayerAward(true);
  UserDataManager::Data::SetIsCanGetNewRewardLocal(false);
  UserDataManager::Award::GetAward(StarterAwards(), false);
  Close();
}

}  // namespace orvane
