/*
 * Scrolls by changing the content's anchored position, with Range giving the ends on both axes.
 * While a drag lasts, OnDrag places the content and OnFrame only measures its speed; afterwards
 * OnFrame lets it coast and pulls it back from beyond the ends. Wheel and direct positioning clear
 * the speed, so that no earlier fling carries on.
 */
#include "host/ui/ScrollView.h"

#include <glm/common.hpp>

#include "host/content/Fields.h"
#include "host/core/Time.h"
#include "host/draw/Camera.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"

namespace orvane {
namespace {

constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kSlowestSpeed = 5;
// An overshoot shrinks by exp(-14 * seconds), so about a quarter of it is left after a tenth of a
// second.
constexpr float kSpringRate = 14;
constexpr float kFarthestPull = 220;
constexpr float kPixelsPerNotch = 120;

}  // namespace

ORVANE_COMPONENT(ScrollView);

void ScrollView::DeclareFields(Fields& fields) {
  fields.Required("content", m_Content);
  fields.Optional("viewport", m_Viewport);
  fields.Optional("horizontal", m_Horizontal);
  fields.Optional("vertical", m_Vertical);
  fields.Optional("inertia", m_Inertia);
}

void ScrollView::OnCreate() {
  if (!m_Viewport) m_Viewport = &Node().GetOrAddRect();
  m_Viewport->Node().GetOrAdd<ClipRect>();
  if (!m_Viewport->Node().Get<Graphic>()) m_Viewport->Node().Add<HitArea>();
}

void ScrollView::OnDisable() {
  // While this is set OnFrame neither coasts nor springs, so a drag cut short must not leave it
  // behind.
  m_IsDragged = false;
  StopMovement();
}

void ScrollView::SetAxes(bool horizontal, bool vertical) {
  m_Horizontal = horizontal;
  m_Vertical = vertical;
}

Rect ScrollView::Range() const {
  const Rect& view = m_Viewport->LocalRect();
  // From local positions, because the world's are meaningless while a pop-up is scaled to nothing.
  Vec2 origin;
  for (const SceneObject* object = &m_Content->Node(); object && object != &m_Viewport->Node();
       object = object->Parent()) {
    origin += Vec2(object->LocalPosition());
  }
  const Rect& content = m_Content->LocalRect();
  // Anchored position minus `origin` is a fixed offset between the two ways of measuring. Added to
  // the place where the top left corners meet, it gives the anchored position there.
  const Vec2 atTopLeft =
      m_Content->AnchoredPosition() - origin + Vec2(view.min.x - content.min.x, view.max.y - content.max.y);
  // Zero for content that is smaller than the view, which shrinks the range to the single point at
  // the top left.
  const Vec2 excess = glm::max(content.Size() - view.Size(), 0.0f);
  // Content 1000 high in a view of 300 can move up by 700 from the top, which brings its lower end
  // into view.
  return {atTopLeft - Vec2(excess.x, 0), atTopLeft + Vec2(0, excess.y)};
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect range = Range();
  // An axis without range divides by zero; the next line drops that result and answers for the top
  // left instead.
  const Vec2 share = (range.max - m_Content->AnchoredPosition()) / range.Size();
  return {range.Width() > 0 ? share.x : 0, range.Height() > 0 ? share.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  const Rect range = Range();
  // Axes are 0 or 1, so an axis that doesn't scroll keeps its position.
  m_Content->SetAnchoredPosition(
      glm::mix(m_Content->AnchoredPosition(), range.max - range.Size() * position, Axes()));
  StopMovement();
}

void ScrollView::ScrollByWheel(float notches) {
  if (!m_Vertical) return;
  const Rect range = Range();
  const Vec2 position = m_Content->AnchoredPosition();
  m_Content->SetAnchoredPosition(
      {position.x, std::clamp(position.y - notches * kPixelsPerNotch, range.min.y, range.max.y)});
  StopMovement();
}

bool ScrollView::AcceptsDrag(Vec2 travel) const {
  // A drag at exactly 45 degrees counts as vertical.
  return std::abs(travel.x) > std::abs(travel.y) ? m_Horizontal : m_Vertical;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  m_IsDragged = true;
  m_LastPosition = m_Content->AnchoredPosition();
  // Taken from where the pointer was before this event's movement, so that the first step of the
  // drag isn't lost.
  m_Grip = m_LastPosition - Camera::ScreenToLocal(m_Viewport->Node(), event.position - event.delta);
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Rect range = Range();
  const Vec2 wanted = Camera::ScreenToLocal(m_Viewport->Node(), event.position) + m_Grip;
  const Vec2 allowed = glm::clamp(wanted, range.min, range.max), pull = (wanted - allowed) / 2.0f;
  // Beyond an end the content follows at half the pull or less, and never by as much as
  // kFarthestPull. A pointer 200 too far gives a pull of 100 and a shift of 100 / (1 + 100 / 220)
  // = 68.75.
  const Vec2 position = allowed + pull / (1.0f + glm::abs(pull) / kFarthestPull);
  m_Content->SetAnchoredPosition(glm::mix(m_Content->AnchoredPosition(), position, Axes()));
}

void ScrollView::OnFrame() {
  const float seconds = Time::UnscaledDeltaTime();
  Vec2 position = m_Content->AnchoredPosition();
  if (m_IsDragged) {
    const Vec2 moved = position - std::exchange(m_LastPosition, position);
    // Blending in 35% of the latest speed keeps one uneven frame from deciding the fling. A frame
    // of no length is skipped, as it would divide by zero.
    if (m_Inertia && seconds > 0) m_Velocity = Lerp(m_Velocity, moved / seconds, 0.35f);
    return;
  }

  const Rect range = Range();
  const float spring = std::exp(-kSpringRate * seconds);
  for (int axis = 0; axis < 2; ++axis) {
    if (Axes()[axis] == 0) continue;
    float& speed = m_Velocity[axis];
    position[axis] += speed * seconds;
    const float beyond = position[axis] - std::clamp(position[axis], range.min[axis], range.max[axis]);
    // Beyond an end the speed dies at twice the spring's rate, so that it doesn't fight the pull
    // back.
    speed *= beyond != 0 ? spring * spring : std::pow(kSpeedKeptPerSecond, seconds);
    if (std::abs(speed) < kSlowestSpeed) speed = 0;
    // The last half unit is closed at once, since the exponential approach alone would go on
    // creeping.
    position[axis] -= std::abs(beyond) < 0.5f ? beyond : beyond * (1 - spring);
  }
  if (position != m_Content->AnchoredPosition()) m_Content->SetAnchoredPosition(position);
}

}  // namespace orvane
