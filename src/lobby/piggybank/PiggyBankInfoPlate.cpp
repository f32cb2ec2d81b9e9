/*
 * Plays the piggy bank's explanation as a chain of steps, pictures with captions and the arrows
 * between them. Enabling a step puts it back to its invisible start, and its Anim brings it in.
 * The plate awaits the steps in list order, so that order in the scene is the order of the story.
 */
#include "lobby/piggybank/PiggyBankInfoPlate.h"

#include "host/tween/Tween.h"

namespace orvane {

namespace {

constexpr float kStepSeconds = 0.3f;
constexpr float kIconStartScale = 1.3f;
constexpr Vec2 kNameStartOffset{30, 0};

}  // namespace

ORVANE_COMPONENT(PiggyBankGuideItem);
ORVANE_COMPONENT(PiggyBankArrowAnim);
ORVANE_COMPONENT(PiggyBankInfoPlate);

void PiggyBankGuideItem::DeclareFields(Fields& fields) {
  fields.Required("iconImage", iconImage);
  fields.Required("nameText", nameText);
}

void PiggyBankGuideItem::OnEnable() {
  iconImage->SetAlpha(0);
  iconImage->Node().SetLocalScale(kIconStartScale);
  nameText->SetAlpha(0);
  // Measured from the position saved at creation, not the current one, so repeated showings don't
  // drift. A caption at x 100 starts at 130 and slides back.
  nameText->Node().SetAnchoredPosition(m_OriNameTextPos + kNameStartOffset);
}

Routine PiggyBankGuideItem::Anim() {
  // The fade isn't awaited and runs beside the scaling; with equal lengths, awaiting the second
  // covers both. The caption below works the same way.
  Tween::Fade(iconImage, 1, kStepSeconds);
  co_await Tween::Scale(&iconImage->Node(), 1, kStepSeconds);
  Tween::Fade(nameText, 1, kStepSeconds);
  co_await Tween::MoveAnchored(&nameText->Node(), m_OriNameTextPos, kStepSeconds).SetEase(Ease::Linear);
}

void PiggyBankArrowAnim::DeclareFields(Fields& fields) { fields.Required("arrowImage", arrowImage); }

Routine PiggyBankArrowAnim::Anim() {
  co_await Tween::Fill(arrowImage, 1, kStepSeconds).SetEase(Ease::Linear);
}

void PiggyBankInfoPlate::DeclareFields(Fields& fields) {
  InfoPlate::DeclareFields(fields);
  fields.Required("guiIteList", guiIteList);
}

Routine PiggyBankInfoPlate::Explain() {
  // Awaiting each step keeps the next one invisible until the one before has finished.
  for (const Handle<PiggyBankGuideItemBase>& step : guiIteList) co_await step->Anim();
}

}  // namespace orvane
