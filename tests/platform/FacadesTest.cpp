/*
 * Drives the ad, payment, re-delivery and WeChat facades through a running game whose platform
 * side is scripted. A test calls a facade, feeds back the platform's reply with the driver's
 * "answer" command, then checks coins, toasts, open forms and the log. Rewards reach the tests
 * through one counting callback or through the coins in the save. Tests that read the save must
 * load it first, and again after each restart, because a restart begins a new run over the same
 * saved files.
 */
#include <fmt/ranges.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "host/content/Settings.h"
#include "host/content/Template.h"
#include "host/device/Digest.h"
#include "host/device/Files.h"
#include "lobby/rewards/AwardList.h"
#include "platform/adverts/ADSDK.h"
#include "platform/channel/ChannelSDKManager.h"
#include "platform/channel/ChannelShortcuts.h"
#include "platform/payment/DefaultMakeUpCallbackHandler.h"
#include "platform/payment/DeliveredOrders.h"
#include "platform/payment/PaymentSDK.h"
#include "platform/wechat/WXSDK.h"
#include "playerdata/online/TouristLogin.h"
#include "playerdata/records/AllRecords.h"
#include "support/LoopbackServer.h"
#include "support/StartScreenTest.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;
using Data = UserDataManager::Data;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Holds what the tests share: the toast readers, the music check and the counting callback. Tests
// that compare totals after a restart do so through the save, since the counter belongs to the
// fixture and a restart does not reset it.
class FacadesTest : public StartScreenTest {
 protected:
  // On this channel a video or purchase stays pending until a test answers it, whereas the default
  // channel grants at once. No save is loaded here, so a test can push orders before there is one.
  void SetUp() override { Restart({.channel = "android"}); }

  // Waits for the toast to appear and then to go, so game time passes during the call and the next
  // toast can't be mistaken for this one. It fails to return a text if no toast comes; use Tips
  // where there may be none.
  std::string Tip() { return driver->Run("until TipsForm\nprint TipsForm.contentText\ngone TipsForm"); }
  // The toasts that show now, one after another.
  std::vector<std::string> Tips() {
    std::vector<std::string> tips;
    // Ends at once when no toast is open, which gives an empty list. The cap of ten stops a toast
    // that keeps coming back from hanging the test.
    while (GameEntry::UI().IsFormOpen("TipsForm") && tips.size() < 10) {
      const std::string line = driver->Run("until TipsForm\nrun 0.4\nprint TipsForm.contentText");
      // The printed line is "text: ", the toast and a line break. Six characters go from the front
      // and seven in all, so a 12-character line yields 5 characters of toast.
      tips.push_back(line.substr(std::string_view("text: ").size(), line.size() - 7));
      Dismiss("TipsForm", "closeButton");
    }
    return tips;
  }
  static bool IsMusicPlaying() { return !GameEntry::Sound().PlayingSounds("Music").empty(); }
  static const Tables& Table() { return *GlobalDataTable::Tables(); }

  int successes = 0;
  // Captures the fixture itself, so the callback may only be called while the fixture lives.
  // Handing the same callback to several facades adds all their grants into one count.
  const Callback<> success = Callback<>::Unowned([this] { ++successes; });
};

TEST_F(FacadesTest, AVideoRewardsOnlyWhenWatchedAndSilencesTheMusic) {
  // The first request stays unanswered, so the second one is turned away with a toast. The finish
  // callback alone brings the music back but pays nothing; only the play-finish answer of 1 pays.
  // Two videos reach the platform, the first and the third request.
  ADSDK::Ins()->ShowAD(success);
  EXPECT_FALSE(IsMusicPlaying());
  MoveClock(1900ms);
  ADSDK::Ins()->ShowAD(success);
  EXPECT_THAT(Tip(), HasSubstr("广告正在加载中，请稍后再试"));
  driver->Run("answer VideoFinishCallBack true\nrun 0.1");
  EXPECT_EQ(successes, 0);
  EXPECT_TRUE(IsMusicPlaying());

  ADSDK::Ins()->ShowAD(success);
  driver->Run("answer OnVideoPlayFinish 1");
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(std::ranges::count(driver->Log(), "activity: showVideo()"), 2);
}

TEST_F(FacadesTest, TheGapsBetweenAdvertsAndVibrationsDoNotFollowTheWallClock) {
  // The vibration is counted by its log line, which these checks read with debug mode on.
  ChannelSDKManager::Instance()->isDebugMode = true;
  const auto vibrations = [this] {
    return std::ranges::count_if(driver->Log(),
                                 [](const std::string& line) { return line.ends_with("默认SDK震动"); });
  };
  ADSDK::Ins()->ShowAD(success);
  driver->Run("answer OnVideoPlayFinish 1");
  ADSDK::Ins()->Vibrate();
  // With the clock an hour back, a gap measured by wall time would still refuse after the 2.1
  // seconds of game time that follow. Both calls must pass, so the gaps have to run on game time.
  MoveClock(-1h);
  driver->Run("run 2.1");
  ADSDK::Ins()->ShowAD(success);
  driver->Run("answer OnVideoPlayFinish 1");
  ADSDK::Ins()->Vibrate();
  EXPECT_EQ(successes, 2);
  EXPECT_EQ(vibrations(), 2);
  // Nor does a clock set forward shorten them.
  MoveClock(2h);
  // No game time has been run since the last advert and vibration, so both are still inside their
  // gaps although the clock says two hours have gone. The counts stay at two.
  ADSDK::Ins()->ShowAD(success);
  ADSDK::Ins()->Vibrate();
  EXPECT_THAT(Tip(), HasSubstr("广告正在加载中，请稍后再试"));
  EXPECT_EQ(vibrations(), 2);
}

TEST_F(FacadesTest, APurchaseWaitsForItsAnswer) {
  PaymentSDK::Ins()->Pay("", "com.orvane._piggybank_3", success);
  // The price goes to the channel in hundredths: 3 yuan is sent as "300".
  EXPECT_TRUE(Logged(R"(startPurchase("com.orvane._piggybank_3", "300", "金币x300", "购买金币", ""))"));
  driver->Run("until WaitForm\nanswer OnPayCallBack false\ngone WaitForm");
  EXPECT_THAT(Tip(), HasSubstr("购买失败，请稍后重试"));
  // A product without a price fails before the channel is asked, so the waiting form never opens
  // and no answer is needed.
  PaymentSDK::Ins()->Pay("", "com.orvane.unpriced", success);
  EXPECT_THAT(Tip(), HasSubstr("购买失败，请稍后重试"));
  EXPECT_FALSE(GameEntry::UI().IsFormOpen("WaitForm"));
  EXPECT_EQ(successes, 0);
}

TEST_F(FacadesTest, OnlyAnExplicitTrueIsPaidAndAPurchaseDeliversAtMostOnce) {
  constexpr std::string_view kRestart = "(restart)";
  // Each row is a series of answers to one purchase, the grants expected in total and whether the
  // failure toast shows. For "cancel", "error:-1", "True", "true" the first refusal shows the
  // toast, the second adds none, "True" pays and the last "true" finds nothing left to pay: one
  // grant, one toast.
  const struct {
    std::vector<std::string_view> answers;
    int grants;
    bool isFailureShown;
  } cases[] = {
      {{"true"}, 1, false},
      {{"TRUE"}, 1, false},
      {{"True", "true", "tRUE"}, 1, false},
      {{"false"}, 0, true},
      {{"cancel"}, 0, true},
      {{"0"}, 0, true},
      {{"1"}, 0, true},
      {{"fail"}, 0, true},
      {{"error:-1"}, 0, true},
      {{""}, 0, true},
      {{"true:1"}, 0, true},
      {{"cancel", "false", ""}, 0, true},
      // The player was charged after all.
      {{"false", "true"}, 1, true},
      {{"cancel", "error:-1", "True", "true"}, 1, true},
      {{"true", "false", "cancel"}, 1, false},
      // A new run has no purchase waiting: its goods come as a re-delivered order.
      {{"true", kRestart, "true"}, 1, false},
      {{"false", kRestart, "true"}, 0, true},
      {{kRestart, "true", "true"}, 0, false},
  };
  // Copied, since a restart loads the tables anew.
  const ShopCoinData pack = Table().TbShopCoinData->DataList().back();
  // Takes the amount by value, so the callback doesn't depend on the tables, which a restart
  // replaces.
  const auto grant = Callback<>::Unowned(
      [amount = pack.CoinAmount] { UserDataManager::Award::GetAward({{PropType::Coin, amount}}, false); });
  LoadSave();
  for (const auto& [answers, grants, isFailureShown] : cases) {
    SCOPED_TRACE(fmt::format("\"{}\"", fmt::join(answers, "\", \"")));
    // The rows share one save and the coins pile up, so each row is measured from its own starting
    // count.
    const auto coins = Data::UserCoin();
    PaymentSDK::Ins()->Pay(pack.GoodName, pack.Commodity, grant);
    std::vector<std::string> tips;
    for (const std::string_view answer : answers) {
      if (answer == kRestart) {
        // The purchase is forgotten with the old run but the coins it gave were saved. The save
        // must be loaded again before the coins are read below.
        Restart({.channel = "android"});
        LoadSave();
        continue;
      }
      driver->Run(fmt::format("answer OnPayCallBack {}", answer));
      // Toasts are collected after each answer, so the list covers the whole series and a repeated
      // failure toast would show up as a second entry.
      for (std::string tip : Tips()) tips.push_back(std::move(tip));
    }
    EXPECT_EQ(Data::UserCoin(), coins + grants * pack.CoinAmount);
    EXPECT_THAT(tips, ElementsAreArray(isFailureShown ? std::vector{"购买失败，请稍后重试"}
                                                      : std::vector<const char*>{}));
    EXPECT_FALSE(GameEntry::UI().IsFormOpen("WaitForm"));
    while (GameEntry::UI().IsFormOpen("GetAwardForm")) Dismiss("GetAwardForm", "getBtn");
  }
}

TEST_F(FacadesTest, TheChannelChargesWhatTheShopShows) {
  const auto isCharged = [&](const std::string& id, float yuan) {
    PaymentSDK::Ins()->Pay("", id, success);
    // The pattern stops after the price, so names and descriptions don't matter. A whole float is
    // printed without a decimal point, so 3 yuan gives "300". None of these purchases is answered,
    // so each must reach the channel while earlier ones are still open.
    return Logged(fmt::format(R"(startPurchase("{}", "{}")", id, yuan * 100));
  };
  for (const ShopCoinData& row : Table().TbShopCoinData->DataList()) {
    // A price of -1 marks a row that isn't sold for money here; the short-circuit keeps Pay from
    // being called for it.
    EXPECT_TRUE(row.Price == -1 || isCharged(row.Commodity, row.Price)) << row.Commodity;
  }
  for (const GiftPackData& row : Table().TbGiftPackData->DataList()) {
    EXPECT_TRUE(isCharged(row.Commodity, row.Style.Price)) << row.Commodity;
  }
}

TEST_F(FacadesTest, TheDefaultChannelAndTheEditorGrantAtOnce) {
  for (const bool editor : {false, true}) {
    Restart({.editor = editor});
    // The counter survives the restart, so the second pass has to begin from zero.
    successes = 0;
    ADSDK::Ins()->ShowAD(success);
    ADSDK::Ins()->Comment(success);
    PaymentSDK::Ins()->Pay("", "com.orvane.coin_6", success);
    WXSDK::Instance().Share(success);
    // Four calls are made. In the editor all of them succeed at once, outside it one does not.
    EXPECT_EQ(successes, editor ? 4 : 3);
    EXPECT_EQ(driver->Run("run 0.5\nforms"), "forms: LoadingForm\n");
    EXPECT_TRUE(IsMusicPlaying());
  }
}

TEST_F(FacadesTest, AnOrderPushedEarlyWaitsForTheSaveAndGivesWhatBuyingGives) {
  // References into the tables are enough here because this test never restarts; the tests that do
  // take copies.
  const GiftPackData& pack = Table().TbGiftPackData->Get(0);
  const ShopCoinData& coins = Table().TbShopCoinData->DataList().back();
  driver->Run("answer MakeUpCallBack " + pack.Commodity);
  driver->Run(R"(answer MakeUpHM {"purchaseToken": "s3cret", "productId": ")" + coins.Commodity + R"("})");
  // This record breaks off inside a string, so it can't be parsed. It must give nothing, and its
  // text must not reach the log either.
  driver->Run(R"(answer MakeUpHM {"purchaseToken": "s3cret)");
  LoadSave();
  // Orders that waited for the save are handed out on a frame after it loads, not within the load.
  driver->RunFrames(1);
  EXPECT_EQ(Data::UserCoin(),
            GlobalDataTable::Numbers().UserInitCoinAmount + pack.CoinAmount + coins.CoinAmount);
  for (const auto& prop : pack.InGamePropInfo) EXPECT_EQ(Data::GetPropCountByType(prop.Type), prop.Amount);
  EXPECT_TRUE(Record<LocalShopData>().IsUserHadPurchaseOnlyOne());
  EXPECT_TRUE(Logged("[补单]补单处理完成"));
  EXPECT_FALSE(Logged("s3cret"));
}

TEST_F(FacadesTest, AnOrderIsDeliveredOnceAcrossRunsAndEachDeliveryIsShownInTurn) {
  const GiftPackData pack = Table().TbGiftPackData->Get(2);
  const ShopCoinData coins = Table().TbShopCoinData->DataList().back();
  const auto push = [&](std::string_view orderId, std::string_view productId) {
    driver->Run(
        fmt::format(R"(answer MakeUpHM {{"purchaseOrderId": "{}", "productId": "{}"}})", orderId, productId));
  };
  const auto start = GlobalDataTable::Numbers().UserInitCoinAmount;
  // Of these four pushes two deliver: A once despite its repeat, and B. C names an unknown product
  // and adds nothing.
  push("A", coins.Commodity);
  push("A", coins.Commodity);
  push("B", pack.Commodity);
  push("C", "com.orvane.unknown");
  LoadSave();
  driver->RunFrames(1);
  EXPECT_EQ(Data::UserCoin(), start + coins.CoinAmount + pack.CoinAmount);
  push("B", pack.Commodity);
  driver->RunFrames(1);
  std::vector<std::vector<PropType>> shown;
  // Allows one showing more than the two expected, so a duplicate delivery would appear in the
  // list instead of being cut off.
  for (int showing = 0; showing < 3 && GameEntry::UI().IsFormOpen("GetAwardForm"); ++showing) {
    driver->Run("until GetAwardForm\nrun 0.6");
    std::vector<PropType>& items = shown.emplace_back();
    for (const AwardItem* item : driver->Find("GetAwardForm.awardRoot").Get<AwardList>()->Items())
      items.push_back(item->PropType());
    Dismiss("GetAwardForm", "getBtn");
  }
  std::vector<PropType> packItems;
  for (const auto& [type, amount] : ToAwards(pack)) packItems.push_back(type);
  EXPECT_THAT(shown, ElementsAre(std::vector{PropType::Coin}, packItems));

  Restart({.channel = "android"});
  // A and B were delivered in the earlier run and are refused by order id, even though B now names
  // another product. Only D pays, which makes two coin packs and one gift pack in total.
  for (const char* orderId : {"A", "B", "D"}) push(orderId, coins.Commodity);
  LoadSave();
  driver->RunFrames(1);
  EXPECT_EQ(Data::UserCoin(), start + 2 * coins.CoinAmount + pack.CoinAmount);
  EXPECT_TRUE(Logged("[补单]订单已发放，不再补发：A"));
}

TEST_F(FacadesTest, ARecordIsReadStrictlyOnlyInWhatDeliveryUses) {
  const ShopCoinData coins = Table().TbShopCoinData->DataList().back();
  const std::string product = fmt::format(R"("productId": "{}")", coins.Commodity);
  // Each delivers once, whatever the types of the fields that delivery does not use.
  const std::vector<std::string> delivered = {
      fmt::format(R"({{"purchaseOrderId": "o1", {}, "price": 6.0}})", product),
      fmt::format(R"({{"purchaseOrderId": "o2", {}, "purchaseTime": "1767600000000"}})", product),
      fmt::format(R"({{"purchaseOrderId": "o3", {}, "extra": {{"x": [1]}}, "needFinish": "yes"}})", product),
      fmt::format(R"({{"purchaseOrderId": "o4", {}, "developerPayload": null}})", product),
      fmt::format(R"(  {{"purchaseOrderId": "o5", {}}}  )", product),
  };
  // A product id or order id that isn't a string is refused, and so is a record wrapped in an
  // array.
  const std::vector<std::string> refused = {
      R"({"purchaseOrderId": "o6", "productId": 6})",
      fmt::format(R"({{"purchaseOrderId": 7, {}}})", product),
      fmt::format(R"([{{"purchaseOrderId": "o8", {}}}])", product),
  };
  LoadSave();
  const auto start = Data::UserCoin();
  // The second round repeats every record and must change nothing: the delivered ids are known by
  // now, and the refused ones are still refused.
  for (int round = 0; round < 2; ++round) {
    for (const std::string& record : delivered) driver->Run("answer MakeUpHM " + record);
    for (const std::string& record : refused) driver->Run("answer MakeUpHM " + record);
    driver->RunFrames(1);
    EXPECT_EQ(Data::UserCoin(), start + std::ssize(delivered) * coins.CoinAmount);
  }
  EXPECT_TRUE(Logged(R"([鸿蒙调用]MakeUpHM:{"purchaseOrderId":"o1","productId":")"));
}

// The platform may push any order again, however long ago it was delivered. The ledger grows through each
// size in turn.
TEST_F(FacadesTest, EveryDeliveredOrderIsPaidOnceAfterARestartHoweverManyThereAre) {
  const ShopCoinData coins = Table().TbShopCoinData->DataList().back();
  const auto push = [&](const std::string& order) {
    driver->Run(fmt::format(R"(answer MakeUpHM {{"purchaseOrderId": "{}", "productId": "{}"}})", order,
                            coins.Commodity));
  };
  const auto orderId = [](int order) { return fmt::format("order {}", order); };
  LoadSave();
  int count = 0;
  // The count carries over, so the ledger is grown to exactly the recent limit, then one past it,
  // then to ten thousand.
  for (const int size : {DeliveredOrders::kRecent, DeliveredOrders::kRecent + 1, 10'000}) {
    // Adding to the ledger directly marks orders as delivered without paying coins.
    for (; count < size; ++count) DeliveredOrders::Add(orderId(count));
    driver->Run("run 0.1");
    // Allows a fixed 18 KB plus 17 bytes an order, so 10,000 orders must fit in 188,432 bytes.
    EXPECT_LT(std::filesystem::file_size(saves / "DeliveredOrders.json"), 18 * 1024 + 17 * size) << size;

    Restart({.channel = "android"});
    LoadSave();
    const auto before = Data::UserCoin();
    for (const int order : {0, 1, size / 2, size - 1}) push(orderId(order));
    driver->Run("run 0.1");
    EXPECT_EQ(Data::UserCoin(), before) << size;
    int forgotten = 0;
    // Asks for every order, not a sample, so a single lost entry at any size is caught.
    for (int order = 0; order < size; ++order) forgotten += !DeliveredOrders::WasDelivered(orderId(order));
    EXPECT_EQ(forgotten, 0) << size;
    push(fmt::format("new at {}", size));
    push(fmt::format("new at {}", size));
    driver->Run("run 0.1");
    EXPECT_EQ(Data::UserCoin(), before + coins.CoinAmount) << size;
  }
  // What older versions of the game read is still the latest orders, as whole digests.
  const auto file = nlohmann::json::parse(Files::ReadText(saves / "DeliveredOrders.json"));
  EXPECT_EQ(std::ssize(file.at("orders")), DeliveredOrders::kRecent);
  EXPECT_EQ(file.at("orders").back(), Digest::Sha256("new at 10000"));
}

TEST_F(FacadesTest, LongOrderIdsKeepTheDeliveredOrdersReadableAndEachOrderDeliveredOnce) {
  const std::string hexId(64, 'a');
  // The file is put in place before the save loads. It holds plain ids, one of them 64 hex
  // characters long, which looks like a digest but must still be found as the id it is.
  Files::WriteText(saves / "DeliveredOrders.json", fmt::format(R"({{"orders": ["older", "{}"]}})", hexId));
  LoadSave();
  EXPECT_TRUE(DeliveredOrders::WasDelivered("older"));
  EXPECT_TRUE(DeliveredOrders::WasDelivered(hexId));
  // Pads the number with zeros to 20,000 characters. The ids differ only in their last digits, so
  // shortening them to a prefix would make them all one order. Two stored whole would already pass
  // the 32 KB limit checked below.
  const auto longId = [](int order) { return fmt::format("{:020000}", order); };
  for (int order = 0; order < DeliveredOrders::kRecent; ++order) DeliveredOrders::Add(longId(order));
  driver->Run("run 0.1");
  EXPECT_LT(std::filesystem::file_size(saves / "DeliveredOrders.json"), 32 << 10);

  const ShopCoinData coins = Table().TbShopCoinData->DataList().back();
  for (int start = 0; start < 2; ++start) {
    Restart({.channel = "android"});
    LoadSave();
    const auto before = Data::UserCoin();
    // The last and first added ids are known, while the id numbered kRecent was never added. It
    // pays on the first start and is itself known on the second.
    for (const int order : {DeliveredOrders::kRecent - 1, 0, DeliveredOrders::kRecent}) {
      driver->Run(fmt::format(R"(answer MakeUpHM {{"purchaseOrderId": "{}", "productId": "{}"}})",
                              longId(order), coins.Commodity));
    }
    driver->Run("run 0.1");
    EXPECT_EQ(Data::UserCoin(), before + (start == 0 ? coins.CoinAmount : 0));
  }
  EXPECT_FALSE(Files::Exists(saves / "DeliveredOrders.json.corrupt"));
}

// A damaged list is set aside, and comes back with every order it held.
TEST_F(FacadesTest, RedeliveryGivesOnlyKnownProducts) {
  LoadSave();
  const auto coins = Data::UserCoin();
  EXPECT_FALSE(DefaultMakeUpCallbackHandler::HandleMakeUpCallback("nothing", true));
  EXPECT_THAT(Tip(), HasSubstr("补单失败：商品不存在"));

  // A re-delivered piggy bank pays what the bank holds, so the 450 set here is exactly what the
  // coins must rise by.
  Record<LocalPiggyBankData>().SetCurCoinCount(450);
  // Returns how many products were delivered. The empty id and the unknown one count as failures
  // without stopping the batch.
  EXPECT_EQ(DefaultMakeUpCallbackHandler::HandleBatchMakeUpCallback(
                {"com.orvane._piggybank_3", "", "nothing"}, true),
            1);
  EXPECT_EQ(Data::UserCoin(), coins + 450);
  EXPECT_FALSE(Logged("startPurchase"));
  EXPECT_TRUE(Logged("批量处理完成: 成功 1/3, 失败 2"));
}

TEST_F(FacadesTest, ASecondChannelEntryRemovesItself) {
  const Handle<ChannelSDKManager> first = ChannelSDKManager::Instance();
  const Handle<SceneObject> second = Template("Second", R"({"ChannelSDKManager": {}})").Instantiate();
  // The removal shows after a frame; the handle to the removed object then tests false, and the
  // first manager stays the instance.
  driver->RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(ChannelSDKManager::Instance().Get(), first.Get());

  ChannelStorage::SetFloat("key", 2.5f);
  EXPECT_EQ(ChannelStorage::GetFloat("key"), 2.5f);
  // The default is only for absent keys. A key that holds a float reads as the integer 0, not as
  // the default 7.
  EXPECT_EQ(ChannelStorage::GetInt("key", 7), 0);
  EXPECT_EQ(ChannelStorage::GetInt("absent", 7), 7);
}

TEST_F(FacadesTest, TheWeChatChecksAskTheirServices) {
  LoopbackServer server;
  Settings::Override("orderHost", server.Url());
  Settings::Override("ipLocationHost", server.Url());
  WXSDK& wechat = WXSDK::Instance();
  for (const std::string city : {"杭州市", "北京市"}) {
    server.On("/lobby/ip", {R"({"city": ")" + city + R"("})"});
    Await(wechat.CanIosPlayerPay());
    EXPECT_EQ(wechat.CanIosPlayerPayByCity(), city == "杭州市");
  }

  // Supplies the player id that the order check puts in its request path.
  TouristLogin::LastReply() = {.data = TouristLoginRespData{.userId = 7}};
  server.On("/order/valid/7/paid", {R"({"code": 0, "data": {"goodsID": "x"}})"});
  // The player's id goes only to https, or to loopback http where the setting allows it.
  const size_t asked = server.Requests().size();
  // The server speaks plain http and the setting isn't on yet, so the check ends without a request
  // and without success.
  Await(wechat.IOSCheck("paid", success));
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(server.Requests().size(), asked);
  EXPECT_TRUE(Logged("'orderHost' is not https"));
  Settings::Override("allowLoopbackHttp", "1");
  // The second id contains slashes, dots and a question mark. It must be escaped into one path
  // segment, so it can't turn into a request for player 8, and it earns no success.
  for (const char* requestId : {"paid", "../8/paid?"}) Await(wechat.IOSCheck(requestId, success));
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(server.Requests().back().target, "/order/valid/7/..%2F8%2Fpaid%3F");

  EXPECT_FALSE(wechat.IsShareSuccess(DateTime::Now() - 3s).isSuccess);
  // The same three-second-old share is judged differently once a success count is recorded, so the
  // time away alone doesn't decide.
  Record<LocalWXShareData>().SetShareSuccessCount(1);
  EXPECT_TRUE(wechat.IsShareSuccess(DateTime::Now() - 3s).isSuccess);
}

}  // namespace
}  // namespace orvane
