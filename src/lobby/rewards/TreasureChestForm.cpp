/*
 * Lets a chest open for a moment, then shows its awards as granted or flies them to the bars, and
 * closes. The routine and OnClose share m_Unopened: whichever takes the awards first leaves it
 * empty for the other, so they are presented once.
 */
#include "lobby/rewards/TreasureChestForm.h"

#include "lobby/fly/PropFlyController.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

namespace {

using Award = UserDataManager::Award;

constexpr float kOpeningSeconds = 1.5f;
constexpr float kFlightTime = 1;
constexpr float kFlightTimeStep = 0.2f;

}  // namespace

ORVANE_COMPONENT(TreasureChestForm);

void TreasureChestForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("treasureChest", treasureChest);
}

void TreasureChestForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  const auto& args = userData.As<TreasureChestOpenArgs>();
  m_Unopened = args.PropDic;
  OpenChest(args.IsOpenGetAward);
}

void TreasureChestForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  // Granted when the chest was given; the bars need only show it.
  if (!m_Unopened.empty()) Award::Announce(std::exchange(m_Unopened, {}));
}

Routine TreasureChestForm::OpenChest(bool isOpenGetAward) {
  co_await Seconds(kOpeningSeconds);
  // Emptied before Close() below, or OnClose would announce the same awards again.
  const Awards awards = std::exchange(m_Unopened, {});
  if (isOpenGetAward) {
    Award::ShowGranted(awards, true);
  } else {
    float time = kFlightTime;
    // The step is added before the value is passed, so the first award gets 1.2, the second 1.4
    // and the third 1.6.
    for (const auto& [type, amount] : awards)
      PropFlyController::Ins()->FlyAward(type, treasureChest->Position(), time += kFlightTimeStep);
  }
  Close();
}

}  // namespace orvane
