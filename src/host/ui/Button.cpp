/*
 * Draws the press feedback of tappable controls and decides whether a tap counts. The pointer
 * callbacks only record the held flag and the release time; Affect derives the dip and the
 * darkening from them whenever canvas state is gathered, so the transform is left alone. A click
 * reaches OnTap only while the control and the enabled canvas groups around it are interactable.
 */
#include "host/ui/Button.h"

#include "host/content/Fields.h"
#include "host/core/Time.h"
#include "host/tween/Ease.h"
#include "host/ui/Graphic.h"

namespace orvane {
namespace {

constexpr float kDip = 0.06f;
constexpr float kHeldDarkening = 0.1f;
constexpr float kRiseSeconds = 0.2f;
constexpr float kTallestThatDips = 600;  // Anything taller is a backdrop that happens to take taps.
constexpr Color kDimmed{0.62f, 0.62f, 0.66f, 1};

}  // namespace

ORVANE_COMPONENT(Button);
ORVANE_COMPONENT(Toggle);

void Control::DeclareFields(Fields& fields) {
  fields.Optional("interactable", m_Interactable);
  fields.Optional("feedback", m_Feedback);
}

void Control::OnCreate() {
  const auto* graphic = Node().Get<Graphic>();
  // A graphic that ignores raycasts would leave the control without anything to hit.
  if (!graphic || !graphic->IsRaycastTarget()) Node().Add<HitArea>();
}

bool Control::IsInteractable() const {
  for (const SceneObject* object = &Node(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return m_Interactable;
}

void Control::Affect(CanvasState& state) const {
  const Rect& rect = Node().GetOrAddRect().LocalRect();
  if (!m_Feedback || rect.Height() > kTallestThatDips) return;
  if (!m_Interactable) state.tint = state.tint * kDimmed;

  const float rise = Clamp01(static_cast<float>(Time::RealNow() - m_ReleaseTime) / kRiseSeconds);
  // OutBack overshoots 1, so depth dips below 0 on the way back and the control briefly swells
  // past its size; Clamp01 keeps the light from exceeding 1 meanwhile.
  const float depth = m_IsHeld ? 1 : 1 - Eased(Ease::OutBack, rise);
  if (depth == 0) return;
  const float scale = 1 - kDip * depth, light = 1 - kHeldDarkening * Clamp01(depth);
  const Vec2 center = Node().TransformPoint(rect.Center());
  // A point p lands on p * scale + center * (1 - scale), which leaves the centre in place; held,
  // scale is 0.94.
  state.distortion = state.distortion * Affine{{scale, 0}, {0, scale}, center * (1 - scale)};
  state.tint = state.tint * Color{light, light, light, 1};
}

void Control::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) OnTap();
}

void Control::SetHeld(bool held) {
  // Only the end of a real hold restarts the rise, as OnDisable also calls this without one.
  if (std::exchange(m_IsHeld, held) && !held) m_ReleaseTime = Time::RealNow();
}

void Toggle::DeclareFields(Fields& fields) {
  Control::DeclareFields(fields);
  fields.Optional("isOn", m_IsOn);
  fields.Required("on", m_OnObject);
  fields.Optional("off", m_OffObject);
}

void Toggle::OnCreate() {
  Control::OnCreate();
  ShowState();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(m_IsOn, on) == on) return;
  // The objects switch before the signal, so listeners find them already up to date.
  ShowState();
  onValueChanged.Emit(on);
}

void Toggle::ShowState() {
  if (m_OnObject) m_OnObject->SetActive(m_IsOn);
  if (m_OffObject) m_OffObject->SetActive(!m_IsOn);
}

}  // namespace orvane
