/*
 * Runs the prize draw, by advert or by coins. Both ways end in StartDraw, which picks a slot by
 * weight, counts and grants the prize at once and queues it for showing. The Draw routine then
 * empties that queue, spinning the light to one winner after another. Closing the page cancels the
 * show and announces what is still queued, so the queue holds exactly the prizes granted but not
 * yet presented.
 */
#include "lobby/draw/PrizeDrawPlate.h"

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/feedback/RedPoint.h"
#include "framework/feedback/UIExtend.h"
#include "framework/log/Log.h"
#include "host/core/Random.h"
#include "host/core/Time.h"
#include "lobby/bars/BuyCoinForm.h"
#include "playerdata/records/LocalPrizeDrawData.h"

namespace orvane {

class PrizeDrawProbabilityForm;

namespace {

constexpr float kFirstStepSeconds = 0.02f;
constexpr float kSlowStepSeconds = 0.3f;
constexpr float kStopSeconds = 0.5f;
constexpr float kWonSeconds = 1;
constexpr char kNoDrawsLeft[] = "次数不足";

LocalPrizeDrawData& Record() { return UserDataManager::LocalData<LocalPrizeDrawData>(); }

// Throws if the ring has more slots than the table has prizes.
const PrizeDrawData& PrizeOf(int slot) { return GlobalDataTable::Numbers().LobbyPrizeDrawData.at(slot); }

// An advert draw uses up both counters, so both need something left.
bool HasAdvertDraws() { return Record().RemainFreeTime() > 0 && Record().AllRemainTime() > 0; }

int PickSlot(int slots) {
  int totalWeight = 0;
  for (int slot = 0; slot < slots; ++slot) totalWeight += PrizeOf(slot).Weight;
  // With weights 50, 30 and 20, a roll of 60 drops to 10 after slot 0 and to -20 at slot 1, which
  // wins.
  int roll = Random::Range(0, totalWeight);
  for (int slot = 0; slot < slots; ++slot) {
    roll -= PrizeOf(slot).Weight;
    if (roll < 0) return slot;
  }
  // Slot 0 stands in when no weight takes the roll below zero, as when all weights are zero.
  return 0;
}

// Counts the draw against the day's limit and grants its prize.
Awards TakePrize(int slot) {
  const PrizeDrawData& prize = PrizeOf(slot);
  Record().SetAllRemainTime(std::max(Record().AllRemainTime() - 1, 0));
  UserDataManager::UpDateLocalData(Record());
  const Awards awards{{prize.Type, prize.Amount}};
  UserDataManager::Award::GetAwardNoPop(awards);
  Log::Info(fmt::format("抽奖奖品：{} {}", static_cast<int>(prize.Type), prize.Amount));
  return awards;
}

}  // namespace

ORVANE_COMPONENT(PrizeDrawPlate);

void PrizeDrawPlate::DeclareFields(Fields& fields) {
  fields.Required("probabilityBtn", probabilityBtn);
  fields.Required("adPrizeDrawBtn", adPrizeDrawBtn);
  fields.Required("prizeDrawBtn", prizeDrawBtn);
  fields.Required("costText", costText);
  fields.Required("prizeDrawItemList", prizeDrawItemList);
  fields.Required("remainTimeText", remainTimeText);
  fields.Required("allRemainTimeText", allRemainTimeText);
}

void PrizeDrawPlate::OnInit(const UserData&) {
  adPrizeDrawBtn->AddListener([this] { return IsCanADPrizeDraw(); },
                              {this, &PrizeDrawPlate::OnClickAdPrizeDrawBtn});
  prizeDrawBtn->onClick.Add(this, &PrizeDrawPlate::OnClickPrizeDrawBtn);
  probabilityBtn->onClick.Add(this, &PrizeDrawPlate::OnClickProbabilityBtn);
  costText->SetText(std::to_string(GlobalDataTable::Numbers().PrizeDrawCost));
  for (int slot = 0; slot < std::ssize(prizeDrawItemList); ++slot)
    prizeDrawItemList[slot]->Init(PrizeOf(slot).Type, PrizeOf(slot).Amount);
}

Routine PrizeDrawPlate::FollowCalendar() {
  for (;;) {
    ShowCounts();
    // Holds the moment at which the counts were shown and wakes once that is no longer today, so
    // that a page left open overnight shows the new day's counts.
    co_await Until([day = DateTime::Now()] { return !day.IsToday(); });
  }
}

void PrizeDrawPlate::ShowCounts() {
  remainTimeText->SetText(fmt::format("今日剩余次数：{}/{}", Record().RemainFreeTime(),
                                      GlobalDataTable::Numbers().PrizeDrawFreeTime));
  allRemainTimeText->SetText(
      fmt::format("每日剩余抽奖次数：{}/{}", Record().AllRemainTime(), LocalPrizeDrawData::kDrawsPerDay));
  RedPointManager::Instance().SetRedPointActive(RedPointType::PrizeDrawBtn, HasAdvertDraws());
}

bool PrizeDrawPlate::IsCanADPrizeDraw() {
  // Refused without a tip, because draws may well be left.
  if (IsDrawing()) return false;
  if (HasAdvertDraws()) return true;
  UIExtend::ShowTips(kNoDrawsLeft);
  return false;
}

void PrizeDrawPlate::OnClickAdPrizeDrawBtn() {
  // Changed in memory here; the update in TakePrize, reached through StartDraw in the same call,
  // covers this counter too.
  Record().SetRemainFreeTime(std::max(Record().RemainFreeTime() - 1, 0));
  ShowCounts();
  StartDraw();
}

void PrizeDrawPlate::OnClickPrizeDrawBtn() {
  if (Record().AllRemainTime() <= 0) return UIExtend::ShowTips(kNoDrawsLeft);
  // The running draw is tested before the coins are spent, so a click during the spin costs
  // nothing.
  if (!IsDrawing() && BuyCoinForm::SpendOrOffer(GlobalDataTable::Numbers().PrizeDrawCost)) StartDraw();
}

void PrizeDrawPlate::OnClickProbabilityBtn() { GameEntry::UI().OpenUIForm<PrizeDrawProbabilityForm>(); }

// In the frame of the payment, so that no crash can take the one without the other.
void PrizeDrawPlate::StartDraw() {
  const int slot = PickSlot(static_cast<int>(prizeDrawItemList.size()));
  m_UnshownPrizes.emplace_back(slot, TakePrize(slot));
  // An advert can be answered after the page has gone. The prize is then announced without a spin.
  if (!IsActiveAndEnabled()) return AnnounceUnshownPrizes();
  // A draw in progress finds the new prize in the queue when it loops, so a second light is not
  // started.
  if (!IsDrawing()) m_Draw = Draw();
}

Routine PrizeDrawPlate::Draw() {
  while (!m_UnshownPrizes.empty()) {
    const int slot = m_UnshownPrizes.front().first;
    // The prize stays queued during the spin, where AnnounceUnshownPrizes can still find it if the
    // page closes.
    co_await SpinTo(slot);
    prizeDrawItemList[slot]->SetDrawState(true);
    co_await Seconds(kWonSeconds);
    prizeDrawItemList[slot]->SetDrawState(false);
    Awards prize = std::move(m_UnshownPrizes.front().second);
    // Removed before it is shown, so that a later close does not announce it a second time.
    m_UnshownPrizes.pop_front();
    UserDataManager::Award::ShowGranted(std::move(prize), true);
    ShowCounts();
  }
}

Routine PrizeDrawPlate::SpinTo(int winner) {
  float step = kFirstStepSeconds;
  for (int slot = 0;; slot = (slot + 1) % static_cast<int>(prizeDrawItemList.size())) {
    // The light may stop only at full slowness; until then it passes over the winner.
    const bool isLast = step >= kSlowStepSeconds && slot == winner;
    prizeDrawItemList[slot]->Select();
    SoundExtension::PlaySound(SoundType::Lucky_draw);
    co_await Seconds(isLast ? kStopSeconds : step);
    prizeDrawItemList[slot]->Unselect();
    if (isLast) co_return;
    // The wait grows by a frame's time per slot. At 60 frames a second it takes 17 steps to get
    // from 0.02 s to 0.3 s, after which the light walks on evenly to the winner.
    if (step < kSlowStepSeconds) step += Time::DeltaTime();
  }
}

// The page goes before the light has stopped: the bars show what was won.
void PrizeDrawPlate::AnnounceUnshownPrizes() {
  // Cancelled first, as Draw works on the same queue and may leave a slot lit, which the loop
  // below clears.
  m_Draw.Cancel();
  for (; !m_UnshownPrizes.empty(); m_UnshownPrizes.pop_front())
    UserDataManager::Award::Announce(m_UnshownPrizes.front().second);
  for (PrizeDrawItem* item : prizeDrawItemList) {
    item->Unselect();
    item->SetDrawState(false);
  }
}

}  // namespace orvane
