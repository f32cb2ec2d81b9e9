/*
 * Puts the UI component through its paces with small forms built from templates: opening and
 * reuse, sorting, closing, the form queue, toasts, the mask and the red point badge. Three form
 * names share the Offer component, whose log lines tell which callbacks ran and how often. Scripts
 * tap and wait as a player would, and After lets things settle before it lists the open forms.
 * Several tests act while a form is still loading or fading, so the short waits in the scripts
 * matter.
 */
#include "framework/core/Bridges.h"
#include "framework/feedback/CommonMask.h"
#include "framework/feedback/RedPoint.h"
#include "framework/feedback/UIExtend.h"
#include "framework/ui/PopUpBase.h"
#include "host/scene/Scene.h"
#include "support/FrameworkTest.h"

namespace orvane {
namespace {

// Its button pays out and closes it.
struct Offer : PopUpBase {
  // Runs once for each instance, not for each showing. Counting its log line therefore tells a new
  // form from a reused one, and the click handler is added only once.
  void OnInit(const UserData& userData) override {
    PopUpBase::OnInit(userData);
    Log::Info("init {0}", UIFormAssetName());
    leftBtn->onClick.Add(this, [this] {
      Log::Info("paid by {0}", UIFormAssetName());
      // Logged when the close has finished, unlike the payment, which is logged on the tap.
      Close([this] { Log::Info("after {0}", UIFormAssetName()); });
    });
  }
};
ORVANE_COMPONENT(Offer);

struct Hasty : GuiForm {
  // Closes itself while it is still being opened, to see that the queue copes.
  void OnOpen(const UserData& userData) override {
    GuiForm::OnOpen(userData);
    Close();
  }
};
ORVANE_COMPONENT(Hasty);

// Declared without a body, as they only serve as type arguments. The templates of the same names
// all carry an Offer.
struct A;
struct B;
struct C;

// The button is large enough to lie under the taps at (360, 800), and its canvas order of 5 is the
// offset that the sorting test looks for.
constexpr const char* kOffer = R"({
  "include": "PopUpFrame",
  "Offer": {"content": "Content", "closeBtn": "Close", "leftBtn": "Take"},
  "overrides": {"Content": {"children": [
    {"name": "Take", "include": "GreenButton", "size": [600, 1200], "position": [-100, 0], "Canvas": {"order": 5}}]}}
})";

class FormTest : public FrameworkTest {
 protected:
  void SetUp() override {
    AddTemplates({{"A", kOffer}, {"B", kOffer}, {"C", kOffer}, {"Hasty", R"({"Hasty": {}})"}});
    Launch();
  }
  static UIComponent& UI() { return GameEntry::UI(); }
  static Offer& Form(std::string_view name) { return dynamic_cast<Offer&>(*UI().GetUIForm(name)); }
  // The forms that show once the script has run and things have settled.
  std::string After(const std::string& script = "") { return driver.Run(script + "\nrun 0.7\nforms"); }
  static void QueueABC() {
    UI().PushFormToStack<A>(UIGroup::PopUp);
    UI().PushFormToStack<B>(UIGroup::PopUp);
    UI().PushFormToStack<C>(UIGroup::PopUp);
  }
};

TEST_F(FormTest, AClassShowsOnceAndItsInstanceIsReusedUntilItExpires) {
  UI().OpenUIForm<A>();
  UI().OpenUIForm<A>();
  // A form counts as open from the request on, although there is no instance to get until it has
  // loaded.
  EXPECT_TRUE(UI().IsFormOpen<A>());
  EXPECT_EQ(UI().GetUIForm("A"), nullptr);
  EXPECT_EQ(Logged("panel: A is Already opened"), 1);
  EXPECT_EQ(After(), "forms: A\n");
  const Vec2 rest = Driver::CenterOf(driver.Find("A.content"));

  driver.Run("tap A.closeBtn\ngone A\nrun 0.1\nopen A");
  // Reopened, the form starts its way in again, 277 from its place of rest, and has arrived 0.6
  // seconds later.
  EXPECT_NEAR(Driver::CenterOf(driver.Find("A.content")).y, rest.y + 277, 1);
  driver.Run("run 0.6");
  EXPECT_NEAR(Driver::CenterOf(driver.Find("A.content")).y, rest.y, 0.01);
  EXPECT_EQ(Logged("init A"), 1);

  // After 125 seconds the closed instance has expired, so opening builds a new one.
  driver.Run("tap A.closeBtn\nrun 125\nopen A");
  EXPECT_EQ(Logged("init A"), 2);
}

TEST_F(FormTest, LowMemoryCostsOnlyTheClosedForms) {
  driver.Run("open A\nopen B");
  // Handles do not keep their form alive: one turns false as soon as its form is destroyed.
  const Handle<UIFormLogic> closed = UI().GetUIForm("A"), open = UI().GetUIForm("B");
  UI().CloseUIForm<A>();
  driver.RunFrames(1);
  ASSERT_TRUE(closed);
  Scene::Get().NotifyLowMemory();
  EXPECT_FALSE(closed);
  EXPECT_TRUE(UI().Manager().IsValidUIForm(open));
}

TEST_F(FormTest, NewerFormsSortInFrontAndKeepTheirNestedOffsets) {
  driver.Run("open A PopUp\nopen B PopUp");
  EXPECT_EQ(Form("A").Depth(), 3100);
  EXPECT_EQ(Form("B").Depth(), 3200);
  UI().CloseUIForm<A>();
  // With A closed, B moves down from 3200 to 3100, and the button keeps its 5 on top of that.
  EXPECT_EQ(driver.Find("B.leftBtn").Get<Canvas>()->SortingOrder(), 3105);
}

TEST_F(FormTest, AClosingFormTakesNoInputAndLetsNoneThrough) {
  struct : IButtonVibration {
    void Vibrate() override { ++count; }
    int count = 0;
  } vibration;
  // The first tap pays and starts closing B. The other two fall on the closing form and must reach
  // neither its button nor the form behind.
  driver.Run("open A\nopen B\nrun 0.6\ntap 360 800\ntap 360 800\ntap 360 800");
  Form("B").Close([] { Log::Info("after B"); });
  EXPECT_EQ(Logged("after"), 0);
  EXPECT_EQ(After(), "forms: A\n");
  EXPECT_EQ(Logged("paid by"), 1);
  // The button's own callback logs the same words as the one passed above, so a single line means
  // that only one of them ran.
  EXPECT_EQ(Logged("after B"), 1);
  EXPECT_EQ(vibration.count, 1);

  driver.Run("open B\nrun 0.6\ntap 360 800");
  EXPECT_EQ(Logged("paid by B"), 2);
}

TEST_F(FormTest, AnOvertakenCloseStillPaysButSparesTheNextShowing) {
  driver.Run("open A\nrun 0.6\ntap A.leftBtn");
  // Cuts short the close that the button began. Its callback must still run once, and nothing left
  // over from it may fade or close the new showing.
  UI().CloseAllLoadedUIForms();
  EXPECT_EQ(After("run 0.1\nopen A"), "forms: A\n");
  EXPECT_EQ(Logged("after A"), 1);
  EXPECT_EQ(driver.Find("A.content").Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(FormTest, TheQueueShowsOneFormAfterAnother) {
  QueueABC();
  EXPECT_EQ(After(), "forms:\n");
  UI().StartPopFirstStackForm();
  // A second start while the first is under way must not open another form.
  UI().StartPopFirstStackForm();
  EXPECT_EQ(After("open Hasty"), "forms: A\n");
  // Goes ahead of B in the queue, opens after A and closes itself at once, which must still bring
  // up B.
  UI().PushFormToStackFirst<Hasty>(UIGroup::Main);
  EXPECT_EQ(After("tap A.closeBtn\nuntil B"), "forms: B\n");
  // Drops what is left in the queue, so closing B no longer brings up C.
  UI().ClearStackWindows();
  EXPECT_EQ(After("tap B.closeBtn"), "forms:\n");
  EXPECT_EQ(Logged("[error]"), 0);
}

TEST_F(FormTest, AnEntryThatAlreadyShowsEndsTheRun) {
  driver.Run("open A");
  QueueABC();
  UI().StartPopFirstStackForm();
  // The first entry was open already, so the run ends there and closing that form does not lead on
  // to B. It takes another start to go on.
  EXPECT_EQ(After("run 0.6\ntap A.closeBtn"), "forms:\n");
  UI().StartPopFirstStackForm();
  EXPECT_EQ(After(), "forms: B\n");
}

TEST_F(FormTest, ClosingWhileLoadingStrandsNeitherTheQueueNorAForm) {
  QueueABC();
  UI().StartPopFirstStackForm();
  // The form is still loading here. Closing it must not show it later, and the queue must pass on
  // to the next entry.
  UI().CloseUIForm<A>();
  UI().CloseAllLoadedUIForms();
  EXPECT_EQ(After(), "forms: B\n");
  EXPECT_EQ(After("tap B.closeBtn\nuntil C"), "forms: C\n");
  driver.Run("open A\nopen B");
  UI().CloseAllUIFormsBut<A>();
  EXPECT_EQ(After(), "forms: A\n");
}

TEST_F(FormTest, ToastsComeInTurnAndEachEndsByItsTimerOrByATapAfterItsFade) {
  int closed = 0;
  // Both toasts share this callback, so the count covers the two together.
  const auto count = Callback<>::Unowned([&closed] { ++closed; });
  UIExtend::ShowTips("first", count);
  UIExtend::ShowTips("second", count);
  // The tap comes before the toast has faded in and is ignored; 2.1 seconds later the first text
  // is still there.
  EXPECT_EQ(driver.Run("until TipsForm\ntap TipsForm.closeButton\nrun 2.1\nprint TipsForm.contentText"),
            "text: first\n");
  EXPECT_EQ(driver.Run("run 0.3\nprint TipsForm.contentText"), "text: second\n");
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(After("run 0.4\ntap TipsForm.closeButton"), "forms:\n");
  EXPECT_EQ(closed, 2);

  UIExtend::ShowTips("third");
  // After adds 0.7 seconds, so this looks at 2.1 seconds; another 0.3 and the toast's own timer
  // has ended it.
  EXPECT_EQ(After("run 1.4"), "forms: TipsForm\n") << "the timer of the toast before has closed this one";
  EXPECT_EQ(driver.Run("run 0.3\nforms"), "forms:\n");
}

TEST_F(FormTest, TheWaitOverlayBlocksFromItsFirstFrame) {
  driver.Run("open A\nrun 0.6\nopen WaitForm TopMost\ntap A.leftBtn");
  EXPECT_EQ(Logged("paid"), 0);
}

TEST_F(FormTest, TheMaskAnswersOneTapBetweenItsFades) {
  auto* mask = Content::LoadNow<Template>("CommonMask")
                   ->Instantiate<CommonMask>(&UI().GetUIGroup(UIGroup::Main)->GetCachedCanvas().Node());
  mask->Node().SetActive(true);
  mask->OnShow(Callback<>(mask, [] { Log::Info("dismissed"); }));
  // Falls into the fade in and must be ignored. Of the two taps after it, the second falls into
  // the fade out.
  driver.Run("tap 100 100\nrun 0.6");
  EXPECT_EQ(Logged("dismissed"), 0);
  driver.Run("tap 100 100\ntap 100 100\nrun 0.6");
  EXPECT_EQ(Logged("dismissed"), 1);
  EXPECT_FALSE(mask->Node().IsActiveSelf());
}

TEST_F(FormTest, TheLevelKeyBadgeFollowsItsRecord) {
  struct : ILevelKeyBadge {
    bool CanGet() override { return canGet; }
    bool canGet = false;
  } record;
  SceneObject* badge =
      Template("Badge", R"({"include": "RedPoint", "RedPoint": {"redPointType": "LevelKeyRedPoint"}})")
          .Instantiate();
  EXPECT_FALSE(badge->IsActiveSelf());
  // Switching the badge on makes it ask its record again, and it goes off at once.
  badge->SetActive(true);
  EXPECT_FALSE(badge->IsActiveSelf());
  record.canGet = true;
  // The badge asks its record again when its type is announced, which is why the change above is
  // followed by this call.
  RedPointManager::Instance().SetRedPointActive(RedPointType::LevelKeyRedPoint);
  EXPECT_TRUE(badge->IsActiveSelf());
  badge->Destroy();
  // The destroyed badge has left the manager, so this call finds none and only logs that.
  RedPointManager::Instance().SetRedPointActive(RedPointType::LevelKeyRedPoint);
  EXPECT_EQ(Logged("不存在该红点"), 1);
}

}  // namespace
}  // namespace orvane
