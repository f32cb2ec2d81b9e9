/*
 * Presents a level before it is played, with its goal, difficulty and cost, and starts the battle
 * with the chosen props. OnOpen learns from the user data whether a lost battle came before. That
 * flag decides whether StartGame restarts in place or changes the procedure, and whether Close
 * returns to the lobby. StartGame takes the energy first, then the props, and leaves the choices
 * in UserPropData for the battle.
 */
#include "battleui/level/StartGameForm.h"

#include "battle/UserPropData.h"
#include "battle/controller/GameController.h"
#include "battleui/LevelFlow.h"
#include "battleui/guide/GuideFormArgs.h"
#include "battleui/level/StartGamePropItem.h"
#include "config/GlobalDataTable.h"
#include "framework/events/GameEvents.h"
#include "framework/resource/EnumToResUtil.h"
#include "framework/values/StringUtil.h"
#include "lobby/collect/CollectTaskPlate.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalEnergyData.h"

namespace orvane {

class BuyEnergyForm;
class GetAwardForm;
class OutGamePropGuideForm;
class ProcedureGame;

namespace {

constexpr float kInfoSeconds = 0.3f;

// False when the player has none.
bool PayEnergy() {
  auto& energy = UserDataManager::LocalData<LocalEnergyData>();
  const bool isFree = energy.IsUnLimitEnergy();
  if (!isFree) {
    // Checked before the subtraction, so a count of 1 may drop to 0 but a count of 0 is refused.
    if (energy.EnergyCount() <= 0) return false;
    energy.SetEnergyCount(energy.EnergyCount() - 1);
  }
  // Written on free starts as well, so a value from an earlier battle does not linger. It is true
  // only when a unit of energy was really taken.
  UserPropData::Get().IsNeedAddEnergy = !isFree;
  return true;
}

}  // namespace

ORVANE_COMPONENT(StartGameForm);

void StartGameForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("titleText", titleText);
  fields.Required("bgImage", bgImage);
  fields.Required("titleBgImage", titleBgImage);
  fields.Required("difficultyIcon", difficultyIcon);
  m_Goal.DeclareFields(fields, "clearAimObj");
  fields.Required("awardDesPlate", awardDesPlate);
  fields.Required("awardDesText", awardDesText);
  fields.Required("propItemList", propItemList);
  fields.Required("startBtn", startBtn);
  fields.Required("collectTaskPlate", collectTaskPlate);
  fields.Required("closeBtn", closeBtn);
  fields.Required("startTextObject", startTextObject);
  fields.Required("againTextObject", againTextObject);
  fields.Required("costObj", costObj);
  fields.Required("freeObj", freeObj);
  fields.Required("infoBtn", infoBtn);
  fields.Required("infoCloseBtn", infoCloseBtn);
  fields.Required("infoPlate", infoPlate);
  fields.Required("infoDim", infoDim);
}

void StartGameForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  startBtn->onClick.Add(this, &StartGameForm::StartGame);
  closeBtn->onClick.Add(this, [this] { Close(); });
  infoBtn->onClick.Add(this, &StartGameForm::OnClickInfoBtn);
  infoCloseBtn->onClick.Add(this, &StartGameForm::OnClickInfoCloseBtn);
  collectTaskPlate->OnInit(userData);
}

void StartGameForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  // Opened without user data, the form counts as a first start.
  m_IsLoseGame = userData.HasValue() && userData.As<bool>();
  m_IsStarted = false;
  startTextObject->SetActive(!m_IsLoseGame);
  againTextObject->SetActive(m_IsLoseGame);
  ShowCost();
  infoPlate->SetActive(false);
  infoDim->Node().SetActive(false);
  collectTaskPlate->OnOpen(userData);

  const auto& levels = *GlobalDataTable::Tables()->TbLevelsData;
  const LevelsData& level = levels.Get(levels.ClampPosition(UserDataManager::Data::UserCurLevel()));
  titleText->SetText(StringUtil::DigitToString(level.Id + 1));
  // Not awaited, so the rest of OnOpen goes on while the sprites load.
  ShowDifficulty(level.LevelDifficulty);
  m_Goal.Show(level);

  const PlayerGuide* guide = GuideOfLevel(level.Id);
  for (StartGamePropItem* item : propItemList)
    item->Init(guide ? guide->FreeOutGamePropType : PropType::None);
  // After a loss the player is not pointed at the prop again.
  if (guide && !m_IsLoseGame) PointAtFreeProp(guide->GuideType);
}

void StartGameForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  m_Goal.Clear();
}

// Unlimited energy can begin or run out while the form is open.
void StartGameForm::ShowCost() {
  const bool isFree = UserDataManager::LocalData<LocalEnergyData>().IsUnLimitEnergy();
  costObj->SetActive(!isFree);
  freeObj->SetActive(isFree);
}

Routine StartGameForm::ShowDifficulty(DifficultyLevel difficulty) {
  awardDesPlate->SetActive(difficulty != DifficultyLevel::Normal);
  // Normal gets the x5 text as well, but its plate is hidden by the line above.
  awardDesText->SetText(difficulty == DifficultyLevel::Difficult ? "x3" : "x5");
  bgImage->SetSprite(co_await EnumToResUtil::GetStartGameBgSprite(difficulty));
  difficultyIcon->SetSprite(co_await EnumToResUtil::GetStartGameDifficultyIconSprite(difficulty));
  titleBgImage->SetSprite(co_await EnumToResUtil::GetStartGameTargetIconSprite(difficulty));
  // Takes its size from the sprite, so the icon has to be assigned before this.
  difficultyIcon->SetNativeSize();
}

Routine StartGameForm::PointAtFreeProp(PlayerGuideType guide) {
  Slot slot{};
  switch (guide) {
    case PlayerGuideType::PropBomb: slot = kBombSlot; break;
    case PlayerGuideType::PropAim: slot = kLineOfSightSlot; break;
    case PlayerGuideType::PropHourGlass: slot = kHourglassSlot; break;
    // A guide that belongs to none of the three slots has nothing to point at here.
    default: co_return;
  }
  // The guide form is given the item itself as its target, so the opening animation has to finish
  // first.
  co_await m_OpenAnimTask;
  // The form may have opened behind a reward.
  co_await Until([] { return !GameEntry::UI().IsFormOpen<GetAwardForm>(); });
  // The player may have been quicker.
  if (m_IsStarted || infoDim->Node().IsActiveSelf()) co_return;
  const OutGamePropGuideFormArgs args{guide, &propItemList.at(slot)->Node()};
  GameEntry::UI().OpenUIForm<OutGamePropGuideForm>(args, UIGroup::TopMost);
}

void StartGameForm::StartGame() {
  // A second press while the form is on its way out would otherwise take energy and props again.
  if (m_IsStarted) return;
  // In the form's own group, or it would open behind a form that the lobby has queued.
  if (!PayEnergy()) return GameEntry::UI().OpenUIForm<BuyEnergyForm>({}, Group()->Name());
  // Set only once the energy is paid, so a player who was sent to buy some can press start again.
  m_IsStarted = true;

  UserPropData& props = UserPropData::Get();
  // The three flags are written on every start that gets this far, so no choice from an earlier
  // battle is carried over.
  props.IsUseBomb = propItemList.at(kBombSlot)->Spend();
  props.IsUseLineOfSight = propItemList.at(kLineOfSightSlot)->Spend();
  props.IsUseHourglass = propItemList.at(kHourglassSlot)->Spend();

  if (m_IsLoseGame) {
    GameController::Ins()->ReStartGame();
    // The base version on purpose: after a loss this form's own Close would return to the lobby
    // and leave the battle just restarted.
    GuiForm::Close();
  } else {
    GameEntry::Event().Fire(ChangeProcedureEventArgs::Create(TypeName<ProcedureGame>()));
    GameEntry::UI().ClearStackWindows();
  }
}

void StartGameForm::Close() {
  // Giving up after a loss means leaving the battle, while a first start only closes the form. The
  // IsClosing test keeps a second call from returning to the lobby twice.
  if (m_IsLoseGame && !IsClosing()) ReturnToLobby();
  GuiForm::Close();
}

// The information's dim layer keeps the pointer from the faded form behind it.
Routine StartGameForm::OnClickInfoBtn() {
  infoDim->Node().SetActive(true);
  infoDim->SetAlpha(0);
  Tween::Fade(infoDim, 1, kInfoSeconds);
  // Played only to move the form out of sight. The form stays open, and OpenAnim brings it back
  // when the information closes.
  co_await CloseAnim();
  infoPlate->SetLocalScale(0);
  infoPlate->SetActive(true);
  // The previous closing switched this button off, so it has to be enabled for each showing.
  infoCloseBtn->SetInteractable(true);
  Tween::Scale(infoPlate, 1, kInfoSeconds).SetEase(Ease::OutBack);
}

Routine StartGameForm::OnClickInfoCloseBtn() {
  // Off at once, so that a second press cannot start another closing. A scale-in still under way
  // is then killed, or it would pull against the scale-out.
  infoCloseBtn->SetInteractable(false);
  Tween::KillAll(infoPlate);
  co_await Tween::Scale(infoPlate, 0, kInfoSeconds).SetEase(Ease::InBack);
  infoPlate->SetActive(false);
  OpenAnim();
  // The dim layer goes last and is switched off only after its fade, so it covers the form while
  // that is still coming back.
  co_await Tween::Fade(infoDim, 0, kInfoSeconds);
  infoDim->Node().SetActive(false);
}

}  // namespace orvane
