/*
 * Simulates particles and draws each as one sprite box. Restart sets the clock, and OnFrame passes
 * the frame time to Advance, which emits what is due, then moves and ages the particles and
 * removes the expired ones. Stop only ends emission, so Advance goes on moving what is already
 * out. Draw changes nothing and works from the state that Advance left.
 */
#include "host/draw/Particles.h"

#include "host/core/Time.h"
#include "host/draw/Painter.h"
#include "host/draw/Stage.h"
#include "host/engine/Application.h"

namespace orvane {
namespace {

// Values spread evenly over a life; none is 1 throughout.
float Sample(const std::vector<float>& curve, float life) {
  if (curve.size() < 2) return curve.empty() ? 1 : curve[0];
  const float position = life * static_cast<float>(curve.size() - 1);
  // The cap lets a life of exactly 1 read the end of the last pair. The curve {1, 1, 0} at life
  // 0.75 gives position 1.5, index 1 and the value 0.5.
  const size_t index = std::min(static_cast<size_t>(position), curve.size() - 2);
  return Lerp(curve[index], curve[index + 1], position - static_cast<float>(index));
}

}  // namespace

ORVANE_COMPONENT(Particles);

void Particles::DeclareFields(Fields& fields) {
  FieldDrawable::DeclareFields(fields);
  fields.Required("sprites", m_Sprites);
  fields.Optional("playOnEnable", m_PlayOnEnable);
  fields.Optional("loop", m_Loop);
  fields.Optional("prewarm", m_Prewarm);
  fields.Optional("delay", m_Delay);
  fields.Optional("duration", m_Duration);
  fields.Optional("rate", m_Rate);
  fields.Optional("burst", m_Burst);
  fields.Optional("radius", m_Radius);
  fields.Optional("box", m_Box);
  fields.Optional("direction", m_Direction);
  fields.Optional("spread", m_Spread);
  fields.Optional("gravity", m_Gravity);
  fields.Optional("drag", m_Drag);
  fields.Optional("lifetime", m_Lifetime);
  fields.Optional("speed", m_Speed);
  fields.Optional("size", m_Size);
  fields.Optional("rotation", m_Rotation);
  fields.Optional("spin", m_Spin);
  fields.Optional("colors", m_Colors);
  fields.Optional("sizeOverLife", m_SizeOverLife);
  fields.Optional("alphaOverLife", m_AlphaOverLife);
  fields.Optional("additive", m_Additive);
  fields.Optional("worldSpace", m_WorldSpace);
  fields.Optional("faceMotion", m_FaceMotion);
}

// Restart does not clear, so particles from an earlier play remain beside the new ones.
void Particles::Play() {
  for (Particles* effect : Node().GetAllInChildren<Particles>()) effect->Restart();
}

void Particles::Stop() {
  for (Particles* effect : Node().GetAllInChildren<Particles>()) effect->m_IsEmitting = false;
}

void Particles::Clear() {
  for (Particles* effect : Node().GetAllInChildren<Particles>()) effect->m_Particles.clear();
}

void Particles::OnEnable() {
  FieldDrawable::OnEnable();
  if (m_PlayOnEnable) Restart();
}

// Clearing here means that an effect enabled again starts empty; without playOnEnable it then
// stays silent until Play.
void Particles::OnDisable() {
  FieldDrawable::OnDisable();
  m_IsEmitting = false;
  m_Particles.clear();
}

void Particles::OnFrame() { Advance(Time::DeltaTime()); }

// The first particles come with the next frame, by when whoever showed the effect has placed it.
void Particles::Restart() {
  m_IsEmitting = m_IsBurstDue = true;
  // The delay is time below zero: Advance counts up but emits nothing until the clock reaches 0.
  m_Time = -m_Delay;
  m_Owed = 0;
  if (!m_Prewarm) return;
  constexpr float kStep = 0.05f;
  // Runs through the longest lifetime so that the effect starts out filled; 1.02 seconds takes 21
  // steps. Small steps spread the births, where a single long one would emit them all at once. A
  // delay uses up part of this time.
  const int steps = static_cast<int>(std::ceil(m_Lifetime.y / kStep));
  for (int step = 0; step < steps; ++step) Advance(kStep);
}

void Particles::Advance(float seconds) {
  if (m_IsEmitting) m_Time += seconds;
  if (m_IsEmitting && m_Time >= 0) {
    // The lowest quality level halves both the rate and the burst.
    const float share = Application::QualityLevel() == 0 ? 0.5f : 1;
    // The fraction is carried from call to call, so slow rates work at any frame rate: 10 a second
    // at 60 frames adds about 0.17 a frame, or one particle every sixth frame.
    m_Owed += m_Rate * seconds * share;
    // Taken once per cycle, as the exchange lowers the flag. Rounding up keeps a burst of 1 alive
    // at half quality, and makes 5 into 3.
    if (std::exchange(m_IsBurstDue, false)) m_Owed += std::ceil(static_cast<float>(m_Burst) * share);
    for (; m_Owed >= 1; --m_Owed) Emit();
    // Tested after emission, so even a duration of 0 gives its burst. A loop begins again at 0,
    // without the delay, and arms the next burst; otherwise both flags fall and emission ends.
    if (m_Time >= m_Duration) {
      m_Time = 0;
      m_IsEmitting = m_IsBurstDue = m_Loop;
    }
  }

  // Held at 0 so that strong drag or a long frame stops a particle instead of reversing it. Drag 2
  // over 0.1 seconds keeps 0.8 of the velocity.
  const float kept = std::max(1 - m_Drag * seconds, 0.0f);
  for (Particle& particle : m_Particles) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept - Vec2(0, m_Gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Particles::Emit() {
  if (m_Sprites.empty()) return;
  RandomStream& random = Stage::Get().EffectRandom();
  const auto within = [&random](Vec2 range) { return random.Range(range.x, range.y); };
  const auto oneOf = [&random](const auto& items) {
    return items[random.Range(0, static_cast<int>(items.size()))];
  };

  // The spread is centred on the direction: 90 with a spread of 60 gives 60 to 120.
  const Vec2 heading = UnitVector(m_Direction + m_Spread * within({-0.5f, 0.5f}));
  const Vec2 inBox{within({-0.5f, 0.5f}), within({-0.5f, 0.5f})};
  // The square root evens out the density over the disc, since a quarter of its area lies within
  // half the radius. The initializers run in order, so moving one that draws a random number
  // changes the sequence. The sprite is a plain pointer, kept alive by m_Sprites.
  m_Particles.push_back({
      .birthplace = PixelsToWorld(),
      .position = inBox * m_Box + heading * m_Radius * std::sqrt(random.Value()),
      .velocity = heading * within(m_Speed),
      .age = 0,
      .lifetime = within(m_Lifetime),
      .size = within(m_Size),
      .rotation = within(m_Rotation),
      .spin = within(m_Spin),
      .color = m_Colors.empty() ? Color() : oneOf(m_Colors),
      .sprite = oneOf(m_Sprites).get(),
  });
}

void Particles::Draw(Painter& painter) const {
  const Affine here = PixelsToWorld();
  for (const Particle& particle : m_Particles) {
    if (!particle.sprite) continue;
    // Advance removes a particle once its age reaches its lifetime, even one just emitted with a
    // lifetime of 0, so this stays below 1 and does not divide by zero.
    const float life = particle.age / particle.lifetime;
    const float angle = particle.rotation + (m_FaceMotion ? AngleOf(particle.velocity) : 0);
    const Vec2 right = UnitVector(angle) * particle.size * Sample(m_SizeOverLife, life);
    Color color = particle.color * GetColor();
    color.a *= Sample(m_AlphaOverLife, life);
    // In world space the transform saved at birth is used, so particles already out do not follow
    // the object when it moves.
    painter.Place((m_WorldSpace ? particle.birthplace : here) *
                  Affine{right, {-right.y, right.x}, particle.position});
    painter.Box(*particle.sprite, particle.sprite->AroundPivot(), painter.Shade(color, m_Additive));
  }
}

}  // namespace orvane
