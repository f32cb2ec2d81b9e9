/*
 * Shows a live count of the battle's balls by type. Opening the form starts loading the row
 * template, and once that is there each update tallies the balls afresh and fills one row per
 * type. Rows are kept and reused until the form closes.
 */
#include "battleui/editor/BattleEditorForm.h"

#include "battle/BattleRes.h"
#include "battle/controller/GameController.h"
#include "framework/values/BallTypeUtil.h"
#include "host/content/Template.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {
namespace {

// Diamonds of every colour count together.
OrderedMap<BallType, int> Tally() {
  // Two diamond types with 3 and 2 balls become one Diamond entry of 5. Without a controller the
  // tally is empty, which hides all rows.
  OrderedMap<BallType, int> tally;
  if (GameController* controller = GameController::Ins()) {
    for (const auto& [type, count] : controller->Supply().AllBaseBallsDic())
      tally[BallTypeUtil::IsDiaMondeBall(type) ? BallType::Diamond : type] += count;
  }
  return tally;
}

}  // namespace

ORVANE_COMPONENT(BattleBallInfo);
ORVANE_COMPONENT(BattleEditorForm);

void BattleBallInfo::DeclareFields(Fields& fields) {
  fields.Required("iconImage", iconImage);
  fields.Required("noIconObj", noIconObj);
  fields.Required("amountText", amountText);
}

// Also sets the type by which GetBattleBallInfo finds this row again.
void BattleBallInfo::Init(BallType type, int amount) {
  m_Type = type;
  iconImage->SetSprite(BattleRes::GetBallSprite(type));
  noIconObj->SetActive(!iconImage->GetSprite());
  amountText->SetText(std::to_string(amount));
}

void BattleEditorForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("battleInfoRoot", battleInfoRoot);
  fields.Required("closeBtn", closeBtn);
}

void BattleEditorForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  closeBtn->onClick.Add(this, [this] { Close(); });
}

void BattleEditorForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  LoadRowTemplate();
}

// The template stays null until the load is done, and OnUpdate makes no rows before then.
Routine BattleEditorForm::LoadRowTemplate() {
  m_RowTemplate = co_await Content::Load<Template>("BattleBallInfo");
}

void BattleEditorForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  // Clearing the template stops Refresh until a later load. The list is cleared along with the
  // root's children because its handles refer to those destroyed rows.
  m_RowTemplate = nullptr;
  battleInfoRoot->DestroyChildren();
  m_UsingBattleBallInfoList.clear();
}

void BattleEditorForm::OnUpdate(float, float) {
  if (m_RowTemplate) Refresh();
}

void BattleEditorForm::Refresh() {
  const OrderedMap<BallType, int> tally = Tally();
  for (const auto& [type, count] : tally) GetBattleBallInfo(type).Init(type, count);
  // A type that has run out keeps its row, only hidden, and the row shows again when the type
  // returns.
  for (const BattleBallInfo* row : m_UsingBattleBallInfoList)
    row->Node().SetActive(tally.Contains(row->Type()));
}

// A new row does not carry the type yet, so the caller must Init it before the next lookup;
// otherwise that type would get a second row.
BattleBallInfo& BattleEditorForm::GetBattleBallInfo(BallType type) {
  for (BattleBallInfo* row : m_UsingBattleBallInfoList) {
    if (row->Type() == type) return *row;
  }
  return *m_UsingBattleBallInfoList.emplace_back(m_RowTemplate->Instantiate<BattleBallInfo>(battleInfoRoot));
}

}  // namespace orvane
