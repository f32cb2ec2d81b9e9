/*
 * Shows how many of the day's group shares are done and lets the player start another. The local
 * share data holds the only count: Refresh derives the slots, the bar and the button's look from
 * it, on opening and again at each WXShowFromGroupEventArgs while the form is open. A tap hands
 * over to WXSDK and changes no progress here.
 */
#include "lobby/social/WXShareForm.h"

#include "framework/events/GameEvents.h"
#include "lobby/widgets/Numbers.h"
#include "lobby/widgets/Pictures.h"
#include "platform/wechat/WXSDK.h"
#include "playerdata/records/LocalWXShareData.h"

namespace orvane {

class WXShareTipsForm;

namespace {

int Progress() { return UserDataManager::LocalData<LocalWXShareData>().GroupShareProgress(); }

}  // namespace

ORVANE_COMPONENT(ShareAward);
ORVANE_COMPONENT(WXShareForm);

void ShareAward::DeclareFields(Fields& fields) { fields.Required("getMask", getMask); }

void WXShareForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("shareAwards", shareAwards);
  fields.Required("progressImage", progressImage);
  fields.Required("shareBtn", shareBtn);
  fields.Required("shareBtnDesImage", shareBtnDesImage);
}

void WXShareForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  shareBtn->onClick.Add(this, &WXShareForm::OnClickShareButton);
}

void WXShareForm::OnOpen(const UserData& userData) {
  ClosableForm::OnOpen(userData);
  GameEntry::Event().Subscribe<WXShowFromGroupEventArgs>(this, &WXShareForm::OnShowFromGroup);
  Refresh();
}

void WXShareForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  ClosableForm::OnClose(isShutdown, userData, isPopStack);
  // Drops the subscription made in OnOpen, so that a form opened again is not subscribed twice.
  if (!isShutdown) GameEntry::Event().UnsubscribeAll(this);
}

// The number of wired slots is the limit: with three of them, progress 2 still allows a share and
// 3 does not.
bool WXShareForm::HasSharesLeft() const { return Progress() < std::ssize(shareAwards); }

void WXShareForm::RefreshButton() {
  ShowSprite(shareBtn->Node().Get<Image>(), HasSharesLeft() ? "wxshare_green" : "wxshare_gray");
  ShowSprite(shareBtnDesImage, HasSharesLeft() ? "waxshare_text_green" : "waxshare_text_gray");
}

void WXShareForm::Refresh() {
  RefreshButton();
  const int progress = Progress();
  int slots = 0;
  // With progress 2 and three slots, slots 0 and 1 are reached and slot 2 is not. The counter ends
  // at 3, which makes the bar below two thirds full.
  for (ShareAward* slot : shareAwards) slot->SetState(slots++ < progress);
  progressImage->SetFillAmount(ShareOf(progress, slots));
}

void WXShareForm::OnClickShareButton() {
  // Gray is only a change of sprite and the button still takes clicks, so the limit has to be
  // checked here.
  if (!HasSharesLeft()) return;
  WXSDK::Instance().ShareToGroup(
      {this, [] { GameEntry::UI().OpenUIForm<WXShareTipsForm>(nullptr, UIGroup::PopUp); }});
}

}  // namespace orvane
