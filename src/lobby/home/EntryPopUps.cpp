/*
 * Decides which pop-ups a lobby visit brings and pushes them in a fixed order: welcome, collection
 * task, level keys, gift pack, piggy bank. The steps read the stored player records and the
 * visit's flags, and some set a shown flag as they push, so a second call on the same day can
 * queue less. The level gate lets only the welcome through, and the payment switch holds back the
 * last two steps.
 */
#include "lobby/home/EntryPopUps.h"

#include "framework/GameEntry.h"
#include "lobby/collect/CollectTask.h"
#include "lobby/keys/LevelKeys.h"
#include "lobby/packs/FirstChargeOpenArgs.h"
#include "playerdata/records/LocalBattleData.h"
#include "playerdata/records/LocalNewPlayerAwardData.h"
#include "playerdata/records/LocalPiggyBankData.h"
#include "playerdata/records/LocalShopData.h"

namespace orvane {

class CollectTaskForm;
class FirstChargeForm;
class LevelKeyForm;
class NewPlayerAwardForm;
class PiggyBankForm;
class StartGameForm;
class TodayGiftForm;

namespace {

using Data = UserDataManager::Data;

constexpr int kFirstLevelWithPopUps = 3;

LocalShopData& Shop() { return UserDataManager::LocalData<LocalShopData>(); }
int BattlesToday() { return UserDataManager::LocalData<LocalBattleData>().BattleCount(); }

// The claim record decides, so the form comes at each start until the gift is taken, and a lost
// Preferences.json cannot bring it back.
void QueueWelcome(const LobbyVisit& visit) {
  if (!visit.isFirst || UserDataManager::LocalData<LocalNewPlayerAwardData>().IsGetNewPlayerAward()) return;
  GameEntry::UI().PushFormToStack<NewPlayerAwardForm>(UIGroup::Main);
  GameEntry::UI().PushFormToStack<StartGameForm>(UIGroup::PopUp, false);
}

void QueueCollectTask(const LobbyVisit& visit) {
  // A restarted task brings the form whatever today's flag says, and leaves that flag alone.
  // Otherwise the battle count must be exactly one, and the flag lets the form through once.
  if (!visit.isCollectTaskRestarted) {
    if (BattlesToday() != 1 || CollectTask::Record().IsTodayPopUp()) return;
    CollectTask::Record().SetIsTodayPopUp(true);
  }
  GameEntry::UI().PushFormToStack<CollectTaskForm>(UIGroup::Main);
}

void QueueLevelKeys(const LobbyVisit& visit) {
  // The flag is tested before the restart, so a visit with both reasons queues the form once and
  // uses up both.
  if (!LevelKeys::Record().IsTodayPopUp()) {
    LevelKeys::Record().SetIsTodayPopUp(true);
  } else if (!visit.areLevelKeysRestarted) {
    return;
  }
  GameEntry::UI().PushFormToStack<LevelKeyForm>(UIGroup::Main);
}

// The shop's tests change what is stored, so their order matters.
void QueueGiftPack(const LobbyVisit& visit) {
  const auto firstCharge = [](std::string_view reason, bool hasEnded) {
    Log::Info(reason);
    GameEntry::UI().PushFormToStack<FirstChargeForm>(
        UIGroup::PopUp, FirstChargeOpenArgs{hasEnded, GiftPackLimitType::OnlyOne});
  };
  const auto todayGift = [](std::string_view reason, bool hasEnded) {
    Log::Info(reason);
    GameEntry::UI().PushFormToStack<TodayGiftForm>(
        UIGroup::PopUp, FirstChargeOpenArgs{hasEnded, GiftPackLimitType::EveryDay});
  };
  LocalShopData& shop = Shop();
  // One form at most comes from this chain, and the first charge gift goes before the daily one. A
  // test runs only when those before it have failed, so a fresh first charge gift leaves the daily
  // gift's freshness unasked until a later call.
  if (shop.IsOnlyOneGiftFresh()) {
    firstCharge("首充刷新弹出", false);
  } else if (BattlesToday() == 1 && shop.IsUserHasOnlyOneGiftToBuy() && !visit.isFirst) {
    firstCharge("首充玩一局弹出", false);
  } else if (!shop.IsUserHasOnlyOneGiftToBuy() && !shop.IsEndFirstChargeOn() &&
             !shop.IsUserHadPurchaseOnlyOne()) {
    firstCharge("首充过期弹出", true);
  } else if (shop.IsEveryDayGiftFresh()) {
    todayGift("每日刷新弹出", false);
  } else if (BattlesToday() == 3 && shop.IsUserHasEveryDayGiftToBuy() && !visit.isFirst) {
    todayGift("每日第三把结束弹出", false);
  } else if (!shop.IsUserHasEveryDayGiftToBuy() && !shop.IsTodayGiftEndOn()) {
    todayGift("每日过期弹出", true);
  }
}

void QueuePiggyBank() {
  auto& bank = UserDataManager::LocalData<LocalPiggyBankData>();
  const bool isOn = bank.IsPiggyBankOn();
  // The last chance is to buy coins that would otherwise wait out the gap; a bank below its middle mark
  // cannot be bought, and a level would not fill it while it is closed.
  if (!isOn && !bank.IsEndPopUp() && bank.CurCoinCount() > 0 &&
      bank.CurCoinCount() >= bank.GetProgressCoins()[1])
    return GameEntry::UI().PushFormToStack<PiggyBankForm>(UIGroup::PopUp, true);
  const bool isNewPeriod = bank.IsRefresh();
  if (!isOn) return;

  // A new period shows the form whatever the flags say. Otherwise a full bank or a count exactly
  // on the middle mark gets past today's flag, once for each progress flag.
  if (!isNewPeriod) {
    if (bank.IsFull() && !bank.IsProgress2Show()) {
      bank.SetIsProgress2Show(true);
    } else if (bank.CurCoinCount() == bank.GetProgressCoins()[1] && !bank.IsProgress1Show()) {
      bank.SetIsProgress1Show(true);
    } else if (bank.IsTodayPopUp()) {
      return;
    }
  }
  GameEntry::UI().PushFormToStack<PiggyBankForm>(UIGroup::PopUp);
}

}  // namespace

void QueueEntryPopUps(const LobbyVisit& visit) {
  QueueWelcome(visit);
  // The stored level is one below the number the lobby displays, so these pop-ups begin when the
  // player sees level 4.
  if (Data::UserCurLevel() < kFirstLevelWithPopUps) return;
  QueueCollectTask(visit);
  QueueLevelKeys(visit);
  if (!Shop().IsShowPayment()) return;
  QueueGiftPack(visit);
  QueuePiggyBank();
}

}  // namespace orvane
