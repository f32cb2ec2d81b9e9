#include "battleui/level/PassForm.h"

#include "battle/UserPropData.h"
#include "battle/controller/GameController.h"
#include "battleui/LevelFlow.h"
#include "config/GlobalDataTable.h"
#include "lobby/rewards/AwardItem.h"
#include "platform/adverts/ADSDK.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalEnergyData.h"
#include "playerdata/records/LocalPiggyBankData.h"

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
  if (UserPropData::Get().IsNeedAddEnergy) {
    auto& energy = UserDataManager::LocalData<LocalEnergyData>();
    energy.SetEnergyCount(energy.EnergyCount() + 1);
  }

  m_PassLevelAwards.Clear();
  const int stepsAboveNormal = static_cast<int>(GameController::Ins()->levelsData->LevelDifficulty) - 1;
  for (const LevelAwardBaseData& award : GlobalDataTable::Numbers().PassLevelBaseAward) {
    const int amount = award.BaseAmount + award.Weight * stepsAboveNormal;
    m_PassLevelAwards.Add(award.Type, amount);
    awardTemplate->Instantiate<AwardItem>(awardRoot)->Init(award.Type, amount);
  }
}

void PassForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  if (isShutdown) return;
  awardRoot->DestroyChildren();
  UserPropData::Get().PiggyBankCoinCount =
      UserDataManager::LocalData<LocalPiggyBankData>().GetPiggyBankPassCoin();
}

void PassForm::OnClickAdGetBtn() {
  ADSDK::Ins()->ShowAD(WhileOpen(*this, [this] { Take(2); }));
}

void PassForm::Take(int factor) {
  Awards& taken = UserPropData::Get().PassLevelAwards;
  taken = m_PassLevelAwards;
  for (auto& [type, amount] : taken) amount *= factor;
  ReturnToLobby();
  Close();
}

}  // namespace orvane
