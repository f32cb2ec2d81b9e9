// UserDataManager::Data and UserDataManager::Award: reading, setting and granting what the player owns.

#include <deque>
#include <limits>

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"
#include "framework/log/Log.h"
#include "framework/ui/UIComponent.h"
#include "host/core/PerRun.h"
#include "platform/channel/ChannelSDKManager.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalEnergyData.h"
#include "playerdata/records/LocalLevelKeyData.h"
#include "playerdata/records/StoredStage.h"
#include "playerdata/save/PlayerData.h"

namespace orvane {

class GetAwardForm;
class TreasureChestForm;

namespace {

constexpr const char* kNewRewardKey = "IsCanGetNewRewardLocal";
constexpr const char* kUnknownProp = "PropType is not exist";

// Kept in memory for the run, while the setting with Local in its name goes through the channel's
// local storage.
PerRun<bool> s_IsCanGetNewReward;
// Rewards granted while another was showing, to be shown in turn.
PerRun<std::deque<GetAwardOpenArgs>> s_WaitingAwards;
// While set, new awards are still granted and queued, but ShowWaitingAward opens nothing.
PerRun<bool> s_IsAwardsHeld;

// A reference into the live save: a change through it shows at once but still needs Commit().
PlayerGameData& Game() { return UserDataManager::PlayerData().GameData; }
LocalEnergyData& Energy() { return UserDataManager::LocalData<LocalEnergyData>(); }
LocalLevelKeyData& Keys() { return UserDataManager::LocalData<LocalLevelKeyData>(); }

void Commit() {
  UserDataManager::UpDateLocalData();
  UserDataManager::UpDateRemoteData();
}

// A count may come from a file or the cloud, so it may already stand at the end of its range.
template <class Count>
Count Plus(Count count, int amount) {
  Count sum;
  // True when the exact sum does not fit Count; the result then stops at the end it was heading
  // for. For an int, 2147483600 + 100 gives 2147483647 instead of wrapping to a negative count.
  if (!__builtin_add_overflow(count, amount, &sum)) return sum;
  return amount > 0 ? std::numeric_limits<Count>::max() : std::numeric_limits<Count>::min();
}

// Adds without committing, so that a caller can grant several awards and commit once. A type
// without a count is passed over silently, whereas GetPropCountByType logs an error.
void Grant(PropType type, int amount) {
  switch (type) {
    case PropType::Coin: Game().CoinCount = Plus(Game().CoinCount, amount); break;
    case PropType::Energy: Energy().SetEnergyCount(Plus(Energy().EnergyCount(), amount)); break;
    case PropType::TreasureChestKey:
      Keys().SetTreasureChestKeyCount(Plus(Keys().TreasureChestKeyCount(), amount));
      break;
    case PropType::UnLimitEnergy: Energy().ExtendUnLimitEnergy(amount); break;
    default:
      if (int* count = Game().PropCount(type)) *count = Plus(*count, amount);
  }
}

}  // namespace

std::int64_t UserDataManager::Data::UserCoin() { return Game().CoinCount; }

void UserDataManager::Data::SetUserCoin(std::int64_t coins) {
  Game().CoinCount = coins;
  // Fired after the assignment, so listeners already read the new amount, but before the commit.
  GameEntry::Event().Fire(OnPropAmountChangeEventArgs::Create(PropType::Coin));
  Commit();
}

// A save may hold more progress than the mounted content has levels: the player plays the last one there,
// and the stored level stays.
int UserDataManager::Data::UserCurLevel() {
  const Tables* tables = GlobalDataTable::Tables();
  // With 100 rows, a stored level of 120 is played as 99, the last position. Before the tables are
  // there, the stored level is returned as it is.
  return tables ? StoredStage::InUse(Game().UserCurLevel, *tables->TbLevelsData) : Game().UserCurLevel;
}

void UserDataManager::Data::SetUserCurLevel(int level) {
  // Stored unclamped; only reading limits it to the table.
  Game().UserCurLevel = level;
  Commit();
}

std::int64_t UserDataManager::Data::GetPropCountByType(PropType type) {
  switch (type) {
    case PropType::Coin: return UserCoin();
    case PropType::Energy: return Energy().EnergyCount();
    case PropType::TreasureChestKey: return Keys().TreasureChestKeyCount();
    case PropType::UnLimitEnergy:
      Energy().ExtendUnLimitEnergy(0);
      // The "count" here is the time left in whole minutes, so it falls by itself between calls.
      return WholeMinutes(Energy().EndTime() - DateTime::Now());
    default:
      if (const int* count = Game().PropCount(type)) return *count;
      Log::Error(kUnknownProp);
      return 0;
  }
}

void UserDataManager::Data::SetPropCountByType(PropType type, std::int64_t count) {
  // Anything but coins must fit an int; coins take the full `count` below.
  const int narrowed = static_cast<int>(count);
  switch (type) {
    case PropType::Coin: return SetUserCoin(count);
    case PropType::Energy: return Energy().SetEnergyCount(narrowed);
    case PropType::TreasureChestKey: return Keys().SetTreasureChestKeyCount(narrowed);
    // Takes the count as an extension, as Grant does, not as a new total.
    case PropType::UnLimitEnergy: return Energy().ExtendUnLimitEnergy(narrowed);
    default:
      int* stored = Game().PropCount(type);
      if (!stored) return Log::Error(kUnknownProp);
      *stored = narrowed;
      // Reached by the battle props alone, as the other types return through their own setters.
      Commit();
  }
}

bool UserDataManager::Data::IsPropUnLock(PropType type) {
  const PropUnLock* row = GlobalDataTable::Tables()->TbPropUnLock->FindFirst(&PropUnLock::Type, type);
  // A prop without a row stays locked. The level in use is compared, not the stored one: with an
  // UnLockLevelId of 5, the prop opens at level 5, which screens show as 6.
  return row && UserCurLevel() >= row->UnLockLevelId;
}

bool UserDataManager::Data::IsCanGetNewReward() { return *s_IsCanGetNewReward; }

void UserDataManager::Data::SetIsCanGetNewReward(bool canGet) { *s_IsCanGetNewReward = canGet; }

bool UserDataManager::Data::IsCanGetNewRewardLocal() {
  return ChannelSDKManager::Instance()->LocalStorageGetItem(kNewRewardKey, "").empty();
}

void UserDataManager::Data::SetIsCanGetNewRewardLocal(bool canGet) {
  ChannelSDKManager::Instance()->LocalStorageSetItem(kNewRewardKey, canGet ? "" : "1");
}

void UserDataManager::Award::GetAward(Awards awards, bool canDouble) {
  // Must come first: the next line moves the awards away. It also means the player owns them
  // before any form opens.
  GetAwardNoPop(awards);
  ShowGranted(std::move(awards), canDouble);
}

void UserDataManager::Award::ShowGranted(Awards awards, bool canDouble) {
  // Queued even when nothing is showing, so awards appear in the order granted.
  s_WaitingAwards->push_back({std::move(awards), canDouble});
  ShowWaitingAward();
}

void UserDataManager::Award::ShowWaitingAward() {
  // Opens one award at most. The rest stay queued until this is called again with the form closed
  // and no hold.
  if (*s_IsAwardsHeld || s_WaitingAwards->empty() || GameEntry::UI().IsFormOpen<GetAwardForm>()) return;
  GetAwardOpenArgs next = std::move(s_WaitingAwards->front());
  // Removed before the form opens, so the same award cannot be shown twice.
  s_WaitingAwards->pop_front();
  GameEntry::UI().OpenUIForm<GetAwardForm>(std::move(next), UIGroup::TopMost);
}

// Lifting the hold opens nothing by itself; the queue moves on at the next ShowWaitingAward().
void UserDataManager::Award::HoldWaitingAwards(bool isHeld) { *s_IsAwardsHeld = isHeld; }

void UserDataManager::Award::GetAwardNoPop(const Awards& awards) {
  for (const auto& [type, amount] : awards) Grant(type, amount);
  // One commit for the whole list, after the last grant.
  Commit();
}

void UserDataManager::Award::Announce(PropType type) {
  GameEntry::Event().Fire(OnPropAmountChangeEventArgs::Create(type));
}

void UserDataManager::Award::Announce(const Awards& awards) {
  // Sends one event per entry, so a type listed twice is announced twice; the amounts are not
  // passed on.
  for (const auto& [type, amount] : awards) Announce(type);
}

void UserDataManager::Award::GetAwardAnnounced(const Awards& awards) {
  GetAwardNoPop(awards);
  // Unlike in SetUserCoin, the events follow the commit.
  Announce(awards);
}

// Granted at once, in the frame of what earned it; the chest only shows the awards.
void UserDataManager::Award::GetTreasureChest(Awards awards, bool isOpenGetAward) {
  GetAwardNoPop(awards);
  GameEntry::UI().OpenUIForm<TreasureChestForm>(TreasureChestOpenArgs{std::move(awards), isOpenGetAward},
                                                UIGroup::PopUp);
}

}  // namespace orvane
