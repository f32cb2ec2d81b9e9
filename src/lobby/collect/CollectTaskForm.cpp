/*
 * Builds one row per stage when the form is created, then refreshes those rows at each opening.
 * Opening also hides the explanation, starts the countdown and, after a short delay, scrolls to
 * the current stage.
 */
#include "lobby/collect/CollectTaskForm.h"

#include "lobby/collect/CollectTask.h"
#include "lobby/widgets/Countdown.h"

namespace orvane {

namespace {

constexpr float kScrollDelay = 0.3f;
constexpr float kRowPitch = 200;
constexpr int kLastScrolledRow = 6;

}  // namespace

ORVANE_COMPONENT(CollectTaskForm);

void CollectTaskForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("infoBtn", infoBtn);
  fields.Required("viewContent", viewContent);
  fields.Required("remainTimeText", remainTimeText);
  fields.Required("infoPlate", infoPlate);
  fields.Required("itemTemplate", itemTemplate);
}

void CollectTaskForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  infoBtn->onClick.Add(infoPlate.Get(), &InfoPlate::Show);
  for (const CollectTaskData& stage : CollectTask::Stages().DataList()) {
    m_CollectTaskItems.emplace_back(itemTemplate->Instantiate<CollectTaskItem>(viewContent))->Init(stage);
  }
}

void CollectTaskForm::OnOpen(const UserData& userData) {
  ClosableForm::OnOpen(userData);
  infoPlate->Hide();
  for (CollectTaskItem* item : m_CollectTaskItems) item->OnOpen();
  // The countdown wants a moment, not a duration, so the time left is added to the present.
  Countdown::Until(remainTimeText, DateTime::Now() + CollectTask::TimeLeft());
  ScrollToCurrentStage();
}

Routine CollectTaskForm::ScrollToCurrentStage() {
  co_await Seconds(kScrollDelay);
  // Level 3 scrolls by 3 × 200 = 600; level 9 is held at row 6 and scrolls by 1200, so later
  // stages share one position.
  const auto row = static_cast<float>(std::min(CollectTask::Record().CurLevel(), kLastScrolledRow));
  viewContent->SetAnchoredPosition({viewContent->AnchoredPosition().x, row * kRowPitch});
}

}  // namespace orvane
