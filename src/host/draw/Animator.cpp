/*
 * Moves one clip along in normalized time and writes its tracks to scene objects. Play picks the
 * clip, binds a target for each track and shows the first pose; OnFrame then advances the time,
 * shows the result and goes on to the clip's next state at its end. m_Targets runs parallel to the
 * tracks of m_Clip, so the two must change together.
 */
#include "host/draw/Animator.h"

#include <fmt/core.h>

#include "host/core/Console.h"
#include "host/core/Time.h"
#include "host/draw/SpriteRenderer.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"

namespace orvane {

ORVANE_COMPONENT(Animator);

void Animator::DeclareFields(Fields& fields) {
  fields.Required("states", m_States);
  fields.Optional("play", m_DefaultState);
  fields.Optional("speed", m_Speed);
}

void Animator::OnCreate() {
  // A wrong name shows now, not when its state first plays.
  if (!m_DefaultState.empty() && !HasState(m_DefaultState)) {
    throw ContentError(fmt::format("the animator has no state '{}'", m_DefaultState));
  }
  for (const AnimationClip& clip : m_States->clips) {
    for (const AnimationTrack& track : clip.tracks) {
      if (track.target.empty() || Node().FindDescendant(track.target)) continue;
      throw ContentError(fmt::format("the state '{}' finds no object '{}'", clip.name, track.target));
    }
  }
}

void Animator::OnEnable() {
  // A state started while the animator was inactive survives being enabled, instead of giving way
  // to the default. The flag is used up here, so a later enabling plays the default again.
  if (!std::exchange(m_WasStartedWhileHidden, false) && !m_DefaultState.empty()) Play(m_DefaultState);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const AnimationClip* clip = m_States->Find(state);
  if (!clip)
    return Console::Warning(fmt::format("The animator of '{}' has no state '{}'.", Node().Name(), state));
  m_Clip = clip;
  // A looping clip wraps, so 1.25 starts at 0.25 and -0.25 at 0.75; any other clip clamps to 0 or
  // 1.
  m_NormalizedTime = clip->loop ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime);
  m_IsAtRest = false;
  m_WasStartedWhileHidden = !IsActiveAndEnabled();
  m_Targets.clear();
  for (const AnimationTrack& track : clip->tracks) m_Targets.push_back(Bind(track));
  Show();
}

void Animator::OnFrame() {
  if (!m_Clip || m_Speed == 0) return;
  const float time = m_NormalizedTime + Time::DeltaTime() * m_Speed / m_Clip->duration;
  // Only a step beyond the range ends a state: from 0.97 a step of 0.05 gives 1.02, and the clip
  // rests at 1. Landing exactly on 1 ends it a frame later.
  const bool isOver = !m_Clip->loop && time != Clamp01(time);
  // A finished state leaves its objects to others.
  if (std::exchange(m_IsAtRest, isOver) && isOver) return;
  m_NormalizedTime = m_Clip->loop ? time - std::floor(time) : Clamp01(time);
  Show();
  // The flag is read again after Show, because a hook run there may have called Play, which clears
  // it; that newly started state must not be replaced by its own next.
  if (m_IsAtRest && !m_Clip->next.empty()) Play(m_Clip->next);
}

Animator::Target Animator::Bind(const AnimationTrack& track) const {
  SceneObject* object = track.target.empty() ? &Node() : Node().FindDescendant(track.target);
  // An empty target keeps m_Targets in step with the tracks, and Show skips it.
  if (!object) return {};
  return {object, object->Get<Drawable>(), object->Get<SpriteRenderer>(), object->Get<Image>(),
          object->Get<CanvasGroup>()};
}

void Animator::Show() {
  // Switching an object on runs its hooks, which may start another state.
  for (size_t i = 0; i < m_Targets.size(); ++i) Show(m_Clip->tracks[i], m_Targets[i]);
}

// The target comes by value, since SetActive may run a hook that calls Play and clears m_Targets
// during this call.
void Animator::Show(const AnimationTrack& track, Target target) const {
  SceneObject* object = target.object;
  if (!object) return;
  const Vec4 value = track.keys.empty() ? Vec4() : track.ValueAt(m_NormalizedTime * m_Clip->duration);
  switch (track.property) {
    case AnimatedProperty::Sprite: {
      const size_t count = track.frames.size();
      // With four frames, 0.5 picks index 2, while 1 gives 4, which is brought back to the last
      // index, 3. The reader refuses a sprite track without frames, so count - 1 does not wrap
      // around.
      const auto& frame = track.frames[std::min(static_cast<size_t>(m_NormalizedTime * count), count - 1)];
      if (target.renderer && target.renderer->GetSprite() != frame) target.renderer->SetSprite(frame);
      if (target.image) target.image->SetSprite(frame);
      break;
    }
    case AnimatedProperty::Position: object->SetAnchoredPosition(value); break;
    // The other coordinate is kept, so an X and a Y track can move one object with separate
    // timing.
    case AnimatedProperty::X: object->SetAnchoredPosition({value.x, object->AnchoredPosition().y}); break;
    case AnimatedProperty::Y: object->SetAnchoredPosition({object->AnchoredPosition().x, value.x}); break;
    case AnimatedProperty::Rotation: object->SetLocalRotation(value.x); break;
    case AnimatedProperty::Scale: object->SetLocalScale(Vec2(value)); break;
    case AnimatedProperty::Alpha:
      // A canvas group takes precedence, and the drawable's own alpha then stays as it was.
      if (target.group) {
        target.group->SetAlpha(value.x);
      } else if (target.drawable) {
        target.drawable->SetAlpha(value.x);
      }
      break;
    case AnimatedProperty::Color:
      if (target.drawable) target.drawable->SetColor({value.r, value.g, value.b, value.a});
      break;
    case AnimatedProperty::Fill:
      if (target.image) target.image->SetFillAmount(value.x);
      break;
    case AnimatedProperty::Active: object->SetActive(value.x != 0); break;
  }
}

}  // namespace orvane
