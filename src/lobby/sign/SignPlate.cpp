/*
 * Runs the sign-in page: its day items, the chest that ends the cycle, and the red point. Opening
 * starts a routine that draws the page and then waits for the date or the sign count to change
 * before drawing again. Items and chest therefore only write to the record, and the page as a
 * whole follows from it.
 */
#include "lobby/sign/SignPlate.h"

#include "config/GlobalDataTable.h"
#include "framework/feedback/RedPoint.h"
#include "playerdata/records/LocalSignData.h"

namespace orvane {

namespace {

LocalSignData& Record() { return UserDataManager::LocalData<LocalSignData>(); }

// True one day short of a full cycle, as the last day is the chest itself and has no item.
bool IsChestReady() { return Record().SignCount() == LocalSignData::kCycleDays - 1; }

Awards ChestAwards() { return ToAwards(GlobalDataTable::Numbers().Sign7Award); }

}  // namespace

ORVANE_COMPONENT(SignPlate);

void SignPlate::DeclareFields(Fields& fields) {
  fields.Required("signItems", signItems);
  fields.Required("sign7Btn", sign7Btn);
  fields.Required("sign7AwardRoot", sign7AwardRoot);
  fields.Required("sign7ReadyObj", sign7ReadyObj);
}

void SignPlate::OnInit(const UserData&) {
  sign7Btn->onClick.Add(this, &SignPlate::OnClickSign7Btn);
  int index = 0;
  // The order of the list decides which day an item stands for.
  for (SignItem* item : signItems) item->Init(index++);
  sign7AwardRoot->Show(ChestAwards());
}

// Redraws after each sign-in, and when the lobby stays open past midnight.
Routine SignPlate::FollowCalendar() {
  for (;;) {
    Show();
    // Both values are captured once per wait, right after drawing, so the comparison is with what
    // the page now shows.
    co_await Until([day = DateTime::Now(), count = Record().SignCount()] {
      return !day.IsToday() || count != Record().SignCount();
    });
  }
}

void SignPlate::Show() {
  for (SignItem* item : signItems) item->Show();
  sign7ReadyObj->SetActive(IsChestReady());
  // Lit while the chest is ready or today is still unsigned.
  RedPointManager::Instance().SetRedPointActive(RedPointType::SignBtn,
                                                IsChestReady() || !Record().IsSignToday());
}

void SignPlate::OnClickSign7Btn() {
  if (!IsChestReady()) return;
  UserDataManager::Award::GetTreasureChest(ChestAwards(), true);
  // Nothing is redrawn here; a change in the count wakes FollowCalendar.
  Record().SetIsSignToday(true);
}

}  // namespace orvane
