#pragma once

#include "host/draw/Animator.h"
#include "lobby/widgets/ClosableForm.h"

namespace orvane {

// Notices of the WeChat channel. What they say is in their templates.

class AddToMyAppForm : public ClosableForm {};

class WXUpdateTipForm : public ClosableForm {};

class WXRecommendForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  Handle<Button> recommendBtn;  // The place of the host's own button.
};

class WXShareTipsForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void PlayAnim();

  Handle<Button> playAnimBtn;
  Handle<Animator> anim;
};

}  // namespace orvane
