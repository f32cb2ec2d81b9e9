#pragma once

#include "host/draw/Drawable.h"
#include "host/draw/Sprite.h"

namespace orvane {

// A particle effect, in the field or on a canvas. Lengths are design pixels in both; a Vec2 that is no
// position is a range to pick from.
class Particles final : public FieldDrawable {
 public:
  void DeclareFields(Fields& fields) override;

  // These three include the effects on descendants. After Stop, the particles already out live on.
  void Play();
  void Stop();
  void Clear();
  bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }

  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Affine birthplace;
    Vec2 position, velocity;
    float age, lifetime, size, rotation, spin;
    Color color;
    const Sprite* sprite;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void Restart();
  void Advance(float seconds);
  void Emit();

  std::vector<AssetRef<Sprite>> m_Sprites;
  bool m_PlayOnEnable = true, m_Loop = false, m_Prewarm = false;
  float m_Delay = 0, m_Duration = 1, m_Rate = 0;
  int m_Burst = 0;
  float m_Radius = 0;
  Vec2 m_Box;
  float m_Direction = 90, m_Spread = 360, m_Gravity = 0, m_Drag = 0;
  Vec2 m_Lifetime{1, 1}, m_Speed, m_Size{1, 1}, m_Rotation, m_Spin;
  std::vector<Color> m_Colors;
  std::vector<float> m_SizeOverLife, m_AlphaOverLife{1, 1, 0};
  bool m_Additive = false, m_WorldSpace = false, m_FaceMotion = false;

  bool m_IsEmitting = false;
  bool m_IsBurstDue = false;
  float m_Time = 0;
  float m_Owed = 0;
  std::vector<Particle> m_Particles;
};

}  // namespace orvane
