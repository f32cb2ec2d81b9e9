/*
 * Sets up four notice forms, two of which add nothing to the closable form. The other two declare
 * fields, and one of them plays an animation on a tap.
 */
#include "lobby/social/WXNoticeForms.h"

namespace orvane {

ORVANE_COMPONENT(AddToMyAppForm);
ORVANE_COMPONENT(WXUpdateTipForm);
ORVANE_COMPONENT(WXRecommendForm);
ORVANE_COMPONENT(WXShareTipsForm);

void WXRecommendForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("recommendBtn", recommendBtn);
}

void WXShareTipsForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("playAnimBtn", playAnimBtn);
  fields.Required("anim", anim);
}

void WXShareTipsForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  playAnimBtn->onClick.Add(this, &WXShareTipsForm::PlayAnim);
}

// The animation is picked by name, so the name must match one the animator has.
void WXShareTipsForm::PlayAnim() { anim->Play("fenxianganim"); }

}  // namespace orvane
