/*
 * Blends a tab between its resting and selected looks. One share from 0 to 1 drives the width,
 * icon, highlight and title together: Turn tweens it and Show applies it. The font size stands
 * apart and jumps as the turn starts.
 */
#include "lobby/home/LobbyBtn.h"

namespace orvane {

namespace {

constexpr int kTextSelectedSize = 48;
constexpr int kTextUnselectedSize = 34;
constexpr float kIconScale = 1.5f;
constexpr float kIconRaise = 20;
constexpr float kTitleScale = 1.4f;
constexpr float kTurnSeconds = 0.3f;

}  // namespace

ORVANE_COMPONENT(LobbyBtn);

void LobbyBtn::DeclareFields(Fields& fields) {
  fields.Required("rect", rect);
  fields.Required("imageRect", imageRect);
  fields.Required("selectImage", selectImage);
  fields.Required("text", text);
  fields.Required("titleImageTransform", titleImageTransform);
}

void LobbyBtn::Init(float selectedWidth, float unselectedWidth, bool isSelected) {
  m_SelectedWidth = selectedWidth;
  m_UnselectedWidth = unselectedWidth;
  // Applied at once, so the tween that Turn starts has no distance to cover and the bar opens
  // without a slide.
  Show(isSelected ? 1 : 0);
  Turn(isSelected);
}

void LobbyBtn::Turn(bool isSelected) {
  text->SetFontSize(isSelected ? kTextSelectedSize : kTextUnselectedSize);
  Tween::KillAll(this);
  Tween::Value(this, m_Selection, isSelected ? 1.0f : 0.0f, kTurnSeconds,
               [this](float selection) { Show(selection); });
}

void LobbyBtn::Show(float selection) {
  // Stored at each step, so a turn that interrupts another sets off from the share already
  // reached.
  m_Selection = selection;
  rect->SetSize({Lerp(m_UnselectedWidth, m_SelectedWidth, selection), rect->Size().y});
  imageRect->SetLocalScale(Lerp(1.0f, kIconScale, selection));
  imageRect->SetAnchoredPosition(m_OriIconPos + Vec2(0, kIconRaise * selection));
  selectImage->SetAlpha(selection);
  titleImageTransform->SetLocalScale(Lerp(1.0f, kTitleScale, selection));
}

}  // namespace orvane
