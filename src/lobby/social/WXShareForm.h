/*
 * Declares the share form and the slot component it keeps a list of. The form reads the progress
 * and tells each slot whether its share has been reached; a slot stores nothing but its mask.
 */
#pragma once

#include "host/ui/Image.h"
#include "lobby/widgets/ClosableForm.h"

namespace orvane {

// The slot of one share of the day.
class ShareAward : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void SetState(bool isReached) { getMask->SetActive(isReached); }

 private:
  Handle<SceneObject> getMask;
};

// The day's shares to WeChat groups.
class WXShareForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  bool HasSharesLeft() const;
  // The event serves only as a signal: the progress is read afresh.
  void OnShowFromGroup() { Refresh(); }
  void Refresh();
  void RefreshButton();
  void OnClickShareButton();

  // The order is the one in which slots are marked as reached, and the size sets how many shares
  // are allowed.
  std::vector<Handle<ShareAward>> shareAwards;
  Handle<Image> progressImage;
  Handle<Button> shareBtn;
  Handle<Image> shareBtnDesImage;
};

}  // namespace orvane
