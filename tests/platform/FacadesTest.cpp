#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "host/content/Settings.h"
#include "host/content/Template.h"
#include "platform/adverts/ADSDK.h"
#include "platform/channel/ChannelShortcuts.h"
#include "platform/payment/DefaultMakeUpCallbackHandler.h"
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
using testing::HasSubstr;

class FacadesTest : public StartScreenTest {
 protected:
  void SetUp() override { Restart({.channel = "android"}); }

  std::string Tip() { return driver->Run("until TipsForm\nprint TipsForm.contentText\ngone TipsForm"); }
  static bool IsMusicPlaying() { return !GameEntry::Sound().PlayingSounds("Music").empty(); }
  static const Tables& Table() { return *GlobalDataTable::Tables(); }

  int successes = 0;
  const Callback<> success = Callback<>::Unowned([this] { ++successes; });
};

TEST_F(FacadesTest, AVideoRewardsOnlyWhenWatchedAndSilencesTheMusic) {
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

TEST_F(FacadesTest, APurchaseWaitsForItsAnswer) {
  PaymentSDK::Ins()->Pay("", "com.orvane._piggybank_3", success);
  EXPECT_TRUE(Logged(R"(startPurchase("com.orvane._piggybank_3", "300", "金币x300", "购买金币", ""))"));
  driver->Run("until WaitForm\nanswer OnPayCallBack false\ngone WaitForm");
  EXPECT_THAT(Tip(), HasSubstr("购买失败，请稍后重试"));
  PaymentSDK::Ins()->Pay("", "com.orvane.unpriced", success);
  EXPECT_THAT(Tip(), HasSubstr("购买失败，请稍后重试"));
  EXPECT_FALSE(GameEntry::UI().IsFormOpen("WaitForm"));
  EXPECT_EQ(successes, 0);

  PaymentSDK::Ins()->Pay("", "com.orvane.coin_6", success);
  driver->Run("answer OnPayCallBack");
  EXPECT_EQ(successes, 1);
}

TEST_F(FacadesTest, TheChannelChargesWhatTheShopShows) {
  const auto isCharged = [&](const std::string& id, float yuan) {
    PaymentSDK::Ins()->Pay("", id, success);
    return Logged(fmt::format(R"(startPurchase("{}", "{}")", id, yuan * 100));
  };
  for (const ShopCoinData& row : Table().TbShopCoinData->DataList()) {
    EXPECT_TRUE(row.Price == -1 || isCharged(row.Commodity, row.Price)) << row.Commodity;
  }
  for (const GiftPackData& row : Table().TbGiftPackData->DataList()) {
    EXPECT_TRUE(isCharged(row.Commodity, row.Style.Price)) << row.Commodity;
  }
}

TEST_F(FacadesTest, TheDefaultChannelAndTheEditorGrantAtOnce) {
  for (const bool editor : {false, true}) {
    Restart({.editor = editor});
    successes = 0;
    ADSDK::Ins()->ShowAD(success);
    ADSDK::Ins()->Comment(success);
    PaymentSDK::Ins()->Pay("", "com.orvane.coin_6", success);
    WXSDK::Instance().Share(success);
    EXPECT_EQ(successes, editor ? 4 : 3);
    EXPECT_EQ(driver->Run("run 0.5\nforms"), "forms: LoadingForm\n");
    EXPECT_TRUE(IsMusicPlaying());
  }
}

TEST_F(FacadesTest, AnOrderPushedEarlyWaitsForTheSaveAndGivesWhatBuyingGives) {
  const GiftPackData& pack = Table().TbGiftPackData->Get(0);
  const ShopCoinData& coins = Table().TbShopCoinData->DataList().back();
  driver->Run("answer MakeUpCallBack " + pack.Commodity);
  driver->Run(R"(answer MakeUpHM {"purchaseToken": "s3cret", "productId": ")" + coins.Commodity + R"("})");
  driver->Run(R"(answer MakeUpHM {"purchaseToken": "s3cret)");
  LoadSave();
  driver->RunFrames(1);
  EXPECT_EQ(Data::UserCoin(),
            GlobalDataTable::Numbers().UserInitCoinAmount + pack.CoinAmount + coins.CoinAmount);
  for (const auto& prop : pack.InGamePropInfo) EXPECT_EQ(Data::GetPropCountByType(prop.Type), prop.Amount);
  EXPECT_TRUE(Record<LocalShopData>().IsUserHadPurchaseOnlyOne());
  EXPECT_TRUE(Logged("[补单]补单处理完成"));
  EXPECT_FALSE(Logged("s3cret"));
}

TEST_F(FacadesTest, RedeliveryGivesOnlyKnownProducts) {
  LoadSave();
  const auto coins = Data::UserCoin();
  EXPECT_FALSE(DefaultMakeUpCallbackHandler::HandleMakeUpCallback("nothing", true));
  EXPECT_THAT(Tip(), HasSubstr("补单失败：商品不存在"));

  Record<LocalPiggyBankData>().SetCurCoinCount(450);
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
  driver->RunFrames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(ChannelSDKManager::Instance().Get(), first.Get());

  ChannelStorage::SetFloat("key", 2.5f);
  EXPECT_EQ(ChannelStorage::GetFloat("key"), 2.5f);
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

  TouristLogin::LastReply() = {.data = TouristLoginRespData{.userId = 7}};
  server.On("/order/valid/7/paid", {R"({"code": 0, "data": {"goodsID": "x"}})"});
  for (const char* requestId : {"paid", "../8/paid?"}) Await(wechat.IOSCheck(requestId, success));
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(server.Requests().back().target, "/order/valid/7/..%2F8%2Fpaid%3F");

  EXPECT_FALSE(wechat.IsShareSuccess(DateTime::Now() - 3s).isSuccess);
  Record<LocalWXShareData>().SetShareSuccessCount(1);
  EXPECT_TRUE(wechat.IsShareSuccess(DateTime::Now() - 3s).isSuccess);
}

}  // namespace
}  // namespace orvane
