/*
 * Drives the start screen with scripted taps and platform answers, from the consent through SDK
 * start and the real-name check to login, and judges the outcome by open forms, the log and what a
 * loopback server received. StartFlowTest covers the flow and the rules for typed names and
 * numbers. RealNameTest brings the game to the real-name form before a test, with both check
 * services pointed at its own server, and afterwards searches the log and the saves for the typed
 * name and number.
 */
#include "framework/GameEntry.h"
#include "host/content/Settings.h"
#include "host/device/Device.h"
#include "host/device/Files.h"
#include "host/engine/Application.h"
#include "platform/start/RealNameForm.h"
#include "playerdata/records/LocalRealNameData.h"
#include "support/LoopbackServer.h"
#include "support/StartScreenTest.h"

namespace orvane {
namespace {

using testing::HasSubstr;
using StartFlowTest = StartScreenTest;

TEST_F(StartFlowTest, ANewPlayerConsentsOnceAndStartsWithoutTheNetwork) {
  driver->Run(R"(tap LoadingForm.startButton
                 run 1
                 tap UserAgreementForm.agreeBtn
                 gone UserAgreementForm)");
  EXPECT_TRUE(driver->Find("LoadingForm.isAgreeObj").IsActiveSelf());
  EXPECT_FALSE(UserDataManager::IsLoaded());
  for (int run = 0; run < 2; ++run) {
    driver->Run("tap LoadingForm.startButton");
    driver->RunFrames(1);
    EXPECT_TRUE(UserDataManager::IsLoaded());
    driver->Run("gone LoadingForm");
    EXPECT_FALSE(GameEntry::UI().IsFormOpen("WaitForm"));
    Restart();
  }
}

TEST_F(StartFlowTest, DisagreeingQuits) {
  driver->Run("tap LoadingForm.startButton\nrun 1\ntap UserAgreementForm.disagreeBtn");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(StartFlowTest, TheTermsAreOnTheWebWhereThereIsAPageAndInTheGameOtherwise) {
  driver->Run("tap LoadingForm.privacyBtn\nrun 1");
  EXPECT_EQ(driver->Run("print LegalTextForm.title"), "text: 隐私政策\n");

  Restart({.channel = "android"});
  Settings::Override("webPagesHost", "http://127.0.0.1");
  driver->Run("tap LoadingForm.startButton\nrun 1\ntap UserAgreementForm.userBtn");
  EXPECT_FALSE(driver->Find("UserAgreementForm.ServicesObj").IsActiveSelf());
  // After this answer the privacy text opens inside the game although a web host is set, so the
  // services page stays the one address opened.
  driver->Run("answer OnInitSuccess oppo\ntap UserAgreementForm.privacyBtn");
  EXPECT_TRUE(driver->Find("UserAgreementForm.privacyObj").IsActiveSelf());
  EXPECT_THAT(Device::Get().OpenedUrls(), testing::ElementsAre("http://127.0.0.1/games/services.html"));
}

TEST_F(StartFlowTest, OnAndroidAFailureCanBeTriedAgainAndARepeatedAnswerDoesNothing) {
  Restart({.channel = "android"});
  EXPECT_EQ(driver->Run("tap LoadingForm.agreeBtn\ntap LoadingForm.startButton\nuntil WaitForm"),
            "activity: initSDK()\n");
  EXPECT_THAT(
      driver->Run("answer OnInitSuccess false\nuntil TipsForm\nprint TipsForm.contentText\ngone TipsForm"),
      HasSubstr("SDK初始化失败，请稍后重试"));
  // An answer that nothing waits for starts nothing.
  EXPECT_THAT(driver->Run("answer OnInitSuccess taptap\nanswer OnLoginSuccess\nrun 1"),
              testing::Not(HasSubstr("startLogin")));
  EXPECT_FALSE(GameEntry::UI().IsFormOpen("WaitForm"));
  EXPECT_THAT(driver->Run(R"(tap LoadingForm.startButton
                             answer OnInitSuccess taptap
                             answer OnLoginFail busy
                             until TipsForm
                             print TipsForm.contentText
                             gone TipsForm)"),
              HasSubstr("activity: startLogin()\nactivity: isCanRate(100)\ntext: 登录失败，请稍后重试"));
  EXPECT_THAT(driver->Run("tap LoadingForm.startButton\nanswer OnInitSuccess taptap\nanswer "
                          "OnLoginSuccess\ngone LoadingForm"),
              HasSubstr("activity: initAdSDK()\nactivity: initVideo()"));

  driver->Run("answer OnLoginSuccess\nrun 1");
  EXPECT_EQ(std::ranges::count(driver->Log(), "[info] [流程] 进入流程：ProcedureLoadUserData"), 1);
  EXPECT_EQ(driver->Run("key Escape"), "activity: quitGame()\n");
}

TEST_F(StartFlowTest, AnswersBeforeTheGameHasItsReceiversAreDropped) {
  driver.emplace(Driver::Options{.saves = saves.path, .channel = "android"});
  driver->Run(
      "answer MakeUpCallBack com.orvane.coin_6\nanswer OnInitSuccess taptap\nuntil LoadingForm\nrun 0.5");
  EXPECT_TRUE(Logged("回调 MakeUpCallBack 早于接收者到达，已丢弃"));
  // The early OnInitSuccess is not kept for later: the tap still asks for the SDK and waits.
  EXPECT_EQ(driver->Run("tap LoadingForm.agreeBtn\ntap LoadingForm.startButton\nuntil WaitForm"),
            "activity: initSDK()\n");
}

// Made-up numbers: their first six digits name no district.
std::string NumberBornOn(const std::string& date) {
  // Trying the eleven possible check characters against IsValidNumber spares the test a checksum
  // of its own. The parts make 6 + 8 + 3 + 1 = 18 characters. A date that does not exist, such as
  // 19990230, passes with none of them and gives an empty string.
  for (const char check : std::string_view("0123456789X")) {
    if (const std::string number = "999999" + date + "001" + check; Identity::IsValidNumber(number))
      return number;
  }
  return "";
}

TEST_F(StartFlowTest, NamesAndIdentityNumbersAreCheckedAsTyped) {
  // One middle dot of either kind may stand between two parts. A space, a dot at an end, a second
  // dot and Latin letters are refused.
  for (const char* name : {"张三", "阿依·古丽", "阿•依"}) EXPECT_TRUE(Identity::IsValidName(name)) << name;
  for (const char* name : {"", "张 三", "张三·", "·三", "阿·依·古", "Bob"})
    EXPECT_FALSE(Identity::IsValidName(name)) << name;

  EXPECT_TRUE(Identity::IsValidNumber("99999919900307008X"));
  // Spaces at the front and within, also the wide U+3000, are dropped, and the full-width ｘ
  // becomes a plain X.
  EXPECT_EQ(Identity::FromTyped("", " 99999919900307008\u3000ｘ").number, "99999919900307008X");
  for (const char* number : {"999999199003070081", "99999919900307008", "A99999919900307008"})
    EXPECT_FALSE(Identity::IsValidNumber(number)) << number;
  EXPECT_EQ(NumberBornOn("19990230"), "");

  // The result tells adult from minor and is not the age in years: birth dates almost four years
  // apart both give 18, while one day after 20080104 gives 0.
  EXPECT_EQ(Identity::GetAgeByIDCard(NumberBornOn("20080104")), 18);
  EXPECT_EQ(Identity::GetAgeByIDCard(NumberBornOn("20080105")), 0);
  EXPECT_EQ(Identity::GetAgeByIDCard(NumberBornOn("20040229")), 18);
}

class RealNameTest : public StartScreenTest {
 protected:
  // The answer guanbao brings up the real-name form, where taptap in the tests above went straight
  // to startLogin. Both hosts have to be overridden before a check is sent.
  void SetUp() override {
    Restart({.channel = "android"});
    Settings::Override("allowLoopbackHttp", "1");
    Settings::Override("realNameFreeHost", server.Url());
    Settings::Override("realNamePayHost", server.Url());
    driver->Run("tap LoadingForm.agreeBtn\ntap LoadingForm.startButton\nanswer OnInitSuccess guanbao\nrun 1");
    driver->Run("type RealNameForm.nameBar 张三\ntype RealNameForm.numberBar " + number);
  }

  void TearDown() override {
    for (const std::string& secret : {std::string("张三"), number}) {
      EXPECT_FALSE(Logged(secret));
      for (const std::string& file : Files::List(saves.path)) {
        EXPECT_THAT(Files::ReadText(saves / file), testing::Not(HasSubstr(secret)));
      }
    }
  }

  // The script waits for a tip, so a reply that opens none would not get past it; such cases tap
  // conformBtn themselves.
  std::string Confirm(LoopbackServer::Reply reply) {
    server.On("/api/rn/check/qvmt", std::move(reply));
    return driver->Run(
        "tap RealNameForm.conformBtn\nuntil TipsForm\nprint TipsForm.contentText\ngone TipsForm");
  }

  LoopbackServer server;
  const std::string number = NumberBornOn("19900307");
};

TEST_F(RealNameTest, OnlyAClearYesLogsIn) {
  EXPECT_THAT(Confirm({.status = 503}), HasSubstr("网络连接失败"));
  server.On("/api/rn/check/qvmt", {"{}"});
  driver->Run("tap RealNameForm.conformBtn");
  driver->RunUntil([&] { return Logged("not the expected JSON"); }, "the failure");
  EXPECT_FALSE(Record<LocalRealNameData>().IsRealName());

  EXPECT_EQ(Confirm({R"({"errcode": 0, "data": {"result": {"status": 0}}})"}),
            "activity: startLogin()\ntext: 认证成功\n");
  EXPECT_TRUE(Record<LocalRealNameData>().IsRealName());
  // The name is sent as percent-encoded UTF-8, three bytes to a character: 张 becomes %E5%BC%A0.
  EXPECT_THAT(server.Requests().back().body, HasSubstr("&name=%E5%BC%A0%E4%B8%89&idNum=" + number));
}

TEST_F(RealNameTest, APersonGetsTwoTries) {
  EXPECT_THAT(Confirm({R"({"errcode": 5})"}), HasSubstr("请填写正确的身份证信息"));
  EXPECT_THAT(Confirm({R"({"errcode": 0, "data": {"result": {"status": 1}}})"}), HasSubstr("网络连接失败"));
  // Both a refusal and an unclear status have used up a try, so this third tap sends nothing and
  // the count stays at 2. A 503 and an empty object cannot both cost one, since
  // OnlyAClearYesLogsIn gets its yes at the third tap.
  driver->Run("tap RealNameForm.conformBtn\nrun 1");
  EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(RealNameTest, TheChecksGoOnlyToAnHttpsAddress) {
  // Plain http is refused for the loopback server while the switch is off, and for another host
  // even while it is on. In the third address the loopback part stands before the @, which makes
  // it user information; the host is what follows.
  const struct {
    std::string address;
    const char* allowsLoopbackHttp;
  } refused[] = {{server.Url(), "0"}, {"http://192.0.2.1", "1"}, {"http://127.0.0.1:1@192.0.2.1", "1"}};
  const auto refusals = [this] {
    return std::ranges::count_if(driver->Log(), [](const std::string& line) {
      return line.find("'realNameFreeHost' is not https") != std::string::npos;
    });
  };
  for (const auto& [address, allowsLoopbackHttp] : refused) {
    SCOPED_TRACE(address);
    // The log grows from case to case, so a mere search would pass on the first case's line.
    // Comparing counts shows that this address was refused too.
    const auto before = refusals();
    Settings::Override("allowLoopbackHttp", allowsLoopbackHttp);
    Settings::Override("realNameFreeHost", address);
    Settings::Override("realNamePayHost", address);
    EXPECT_THAT(Confirm({R"({"errcode": 0, "data": {"result": {"status": 0}}})"}), HasSubstr("网络连接失败"));
    Await(GameEntry::UI().GetUIForm<RealNameForm>()->StartConformPay({"张三", number}));
    EXPECT_THAT(driver->Run("until TipsForm\nprint TipsForm.contentText\ngone TipsForm"),
                HasSubstr("网络连接失败"));
    EXPECT_GT(refusals(), before);
  }
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_FALSE(Record<LocalRealNameData>().IsRealName());
  EXPECT_TRUE(Logged("'realNameFreeHost' is not https"));
  EXPECT_TRUE(Logged("'realNamePayHost' is not https"));
}

TEST_F(RealNameTest, TheSignedCheckTurnsAMinorAway) {
  // The number itself says 1990 and the check succeeds, so the refusal comes from the age of 17 in
  // the reply.
  server.On("/dc1/realName/check", {R"({"code": 0, "data": {"check": true, "age": 17}})"});
  Await(GameEntry::UI().GetUIForm<RealNameForm>()->StartConformPay({"张三", number}));
  EXPECT_THAT(driver->Run("until TipsForm\nprint TipsForm.contentText"), HasSubstr("未成年人"));
  EXPECT_FALSE(Record<LocalRealNameData>().IsRealName());
}

}  // namespace
}  // namespace orvane
