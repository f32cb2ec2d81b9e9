/*
 * Fills and animates the pages of the revive offer. The base class holds the shared motion: Init
 * hides a page, Appear slides it in from the right, and Disappear slides it out to the left.
 * Subclasses that override Init call the base first and then load their own content, taking user
 * data whose type differs by page.
 */
#include "battleui/revive/ReviveDesPlate.h"

#include "battle/controller/GameController.h"
#include "battleui/goals/AimBall.h"
#include "config/GlobalDataTable.h"
#include "lobby/collect/CollectTaskPlate.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalCollectTaskData.h"

namespace orvane {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideDistance = 100;

}  // namespace

ORVANE_COMPONENT(ReviveDesFirst);
ORVANE_COMPONENT(ReviveDesSecond);
ORVANE_COMPONENT(ReviveDesThird);
ORVANE_COMPONENT(ReviveDesThird2);
ORVANE_COMPONENT(ReviveDesItem);

void ReviveDesPlate::OnCreate() {
  m_CanvasGroup = Node().GetOrAdd<CanvasGroup>();
  // The plates share one place, so even a transparent one could otherwise take clicks meant for
  // what lies beneath.
  m_CanvasGroup->SetBlocksRaycasts(false);
  m_OriPos = Node().AnchoredPosition();
}

void ReviveDesPlate::Init(const UserData&) {
  CancelTasks();
  // A fade left from the last opening would go on changing the alpha after it is set to 0.
  Tween::KillAll(m_CanvasGroup);
  m_CanvasGroup->SetAlpha(0);
}

Task<> ReviveDesPlate::Appear() { return Slide(kSlideDistance, 0, 1); }

Task<> ReviveDesPlate::Disappear() { return Slide(0, -kSlideDistance, 0); }

// Offsets count from the rest position: Appear runs from +100 to 0 and Disappear from 0 to -100,
// each in 0.3 seconds.
Task<> ReviveDesPlate::Slide(float fromX, float toX, float alpha) {
  // The move and the fade have different targets, so each needs its own kill before a new slide.
  Tween::KillAll(&Node());
  Tween::KillAll(m_CanvasGroup);
  Node().SetAnchoredPosition(m_OriPos + Vec2(fromX, 0));
  Tween::Fade(m_CanvasGroup, alpha, kSlideSeconds);
  // The fade has the same length, so awaiting the move covers both.
  return Tween::MoveAnchored(&Node(), m_OriPos + Vec2(toX, 0), kSlideSeconds).Ended();
}

void ReviveDesFirst::DeclareFields(Fields& fields) {
  fields.Required("plate1", plate1);
  fields.Required("plate2", plate2);
  fields.Required("plate3", plate3);
}

void ReviveDesFirst::Init(const UserData& userData) {
  ReviveDesPlate::Init(userData);
  HideContents();
  const PropType bonus = userData.As<PropType>();
  (bonus == PropType::Laser ? plate3 : bonus == PropType::Bomb ? plate2 : plate1)->SetActive(true);
}

Task<> ReviveDesFirst::Disappear() {
  // The content must stay until the slide ends, or an empty plate would slide away.
  co_await ReviveDesPlate::Disappear();
  HideContents();
}

void ReviveDesFirst::HideContents() {
  for (SceneObject* plate : {plate1, plate2, plate3}) plate->SetActive(false);
}

void ReviveDesSecond::DeclareFields(Fields& fields) { fields.Required("aimBall", aimBall); }

void ReviveDesSecond::Init(const UserData& userData) {
  ReviveDesPlate::Init(userData);
  const int stage = UserDataManager::LocalData<LocalCollectTaskData>().CurLevel();
  aimBall->Init(userData.As<int>(), GlobalDataTable::Tables()->TbCollectTaskData->Get(stage).TargetType);
}

void ReviveDesThird::DeclareFields(Fields& fields) { fields.Required("collectTaskPlate", collectTaskPlate); }

void ReviveDesThird::Init(const UserData& userData) {
  ReviveDesPlate::Init(userData);
  collectTaskPlate->OnOpen(userData);
}

void ReviveDesItem::DeclareFields(Fields& fields) {
  fields.Required("stepsList", stepsList);
  fields.Required("stepsText", stepsText);
}

void ReviveDesItem::OnEnable() {
  // The controller is read without a null check, so the item may be enabled only while one exists.
  const GameController& controller = *GameController::Ins();
  for (SceneObject* label : stepsList) label->SetActive(controller.HasStepLimit());
  stepsText->SetText(fmt::format("+{}", controller.ReviveSteps()));
}

}  // namespace orvane
