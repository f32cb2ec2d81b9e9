#pragma once

#include "host/draw/AnimationSet.h"
#include "host/scene/Component.h"

namespace orvane {

// Plays one named state at a time on its object and that object's descendants, in game time.
class Animator final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  // Starts the state and shows it at once. An unknown state is logged and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0);
  bool HasState(std::string_view state) const { return m_States->Find(state); }
  std::string_view State() const { return m_Clip ? std::string_view(m_Clip->name) : std::string_view(); }
  // From 0 to 1 within the current pass.
  float NormalizedTime() const { return m_NormalizedTime; }

  // A negative speed plays in reverse.
  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }

 private:
  // What a track writes to; which of them is used depends on its property.
  struct Target {
    Handle<SceneObject> object;
    Handle<class Drawable> drawable;
    Handle<class SpriteRenderer> renderer;
    Handle<class Image> image;
    Handle<class CanvasGroup> group;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  Target Bind(const AnimationTrack& track) const;
  void Show();
  void Show(const AnimationTrack& track, Target target) const;

  AssetRef<AnimationSet> m_States;
  std::string m_DefaultState;
  float m_Speed = 1;

  const AnimationClip* m_Clip = nullptr;
  std::vector<Target> m_Targets;
  float m_NormalizedTime = 0;
  bool m_IsAtRest = false;
  bool m_WasStartedWhileHidden = false;
};

}  // namespace orvane
