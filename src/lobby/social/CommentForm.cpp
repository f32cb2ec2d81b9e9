/*
 * Asks for a rating and remembers that the player went for it. Each opening hides the close button
 * for the first 1.5 seconds, while the rating button can be used from the start.
 */
#include "lobby/social/CommentForm.h"

#include "platform/adverts/ADSDK.h"
#include "playerdata/records/LocalCommentData.h"

namespace orvane {

namespace {

constexpr float kSecondsBeforeClose = 1.5f;

}  // namespace

ORVANE_COMPONENT(CommentForm);

void CommentForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("commentBtn", commentBtn);
}

void CommentForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  commentBtn->onClick.Add(this, &CommentForm::CommentBtnOnClick);
}

void CommentForm::OnOpen(const UserData& userData) {
  ClosableForm::OnOpen(userData);
  HoldBackCloseButton();
}

Routine CommentForm::HoldBackCloseButton() {
  closeBtn->Node().SetActive(false);
  co_await Seconds(kSecondsBeforeClose);
  closeBtn->Node().SetActive(true);
}

void CommentForm::CommentBtnOnClick() {
  // No callback is passed, so no outcome comes back: the record below is set by the tap, whether
  // or not a rating follows.
  ADSDK::Ins()->Comment(nullptr);
  Close();
  UserDataManager::LocalData<LocalCommentData>().SetIsComment(true);
}

}  // namespace orvane
