/*
 * Casts a ray on each frame and draws the aiming line up to a ball, or to posFlag when there is
 * none. The emitter sets the colour through OnCurBallChange, while OnFrame updates the shape first
 * and then scrolls the two textures along it.
 */
#include "battle/emitter/LineOfSight.h"

#include "battle/BattleLayers.h"
#include "host/content/Fields.h"
#include "host/core/Time.h"
#include "host/draw/LineRenderer.h"

namespace orvane {
namespace {

constexpr float kHalf = 128.0f / 255;

Color LineColorOf(BallType type) {
  switch (type) {
    case BallType::Orange: return {1, 165.0f / 255, 0};
    case BallType::Red: return {1, 0, 0};
    case BallType::Green: return {0, 1, 0};
    case BallType::Blue: return {0, 0, 1};
    case BallType::Purple: return {kHalf, 0, kHalf};
    case BallType::Yellow: return {1, 1, 0};
    case BallType::Gray: return {kHalf, kHalf, kHalf};
    default: return {};
  }
}

}  // namespace

ORVANE_COMPONENT(LineOfSight);

void LineOfSight::DeclareFields(Fields& fields) {
  fields.Required("lineRenderer", lineRenderer);
  fields.Required("posFlag", posFlag);
  fields.Required("originPos", originPos);
  fields.Required("hitMark", hitMark);
  fields.Optional("baseSpeed", baseSpeed);
  fields.Optional("topSpeed", topSpeed);
  fields.Optional("scaleFactor", scaleFactor);
}

void LineOfSight::OnCurBallChange(BallType ballType) {
  const Color color = LineColorOf(ballType);
  // The far end has alpha 0, so the line fades out. Gray starts from black instead of its own
  // colour.
  lineRenderer->SetGradient(ballType == BallType::Gray ? Color{0, 0, 0} : color, color.WithAlpha(0));
}

float LineOfSight::GetLineLength() const { return lineRenderer->Length(); }

void LineOfSight::Refresh() {
  constexpr float kReach = 1000;
  constexpr size_t kMostHits = 10;
  const Vec3 origin = originPos->Position();
  Physics::Raycast(origin, posFlag->Position() - origin, kReach, kMostHits, m_Hits);
  // Colliders on other layers are passed over, so the line runs through them.
  const auto ball = std::ranges::find(m_Hits, BattleLayers::kBall,
                                      [](const RayHit& hit) { return hit.collider->Node().GetLayer(); });
  const bool meetsBall = ball != m_Hits.end();
  lineRenderer->SetPoints(origin, meetsBall ? Vec3(ball->point, 0) : posFlag->Position());
  hitMark->SetActive(meetsBall);
  // The mark sits on the ball's centre, while the line stops where the ray met the ball.
  if (meetsBall) hitMark->SetPosition(ball->collider->Node().Position());
}

void LineOfSight::OnFrame() {
  Refresh();
  const float speeds[] = {baseSpeed, topSpeed};
  // The two materials scroll at their own speeds.
  for (int material = 0; material < 2; ++material) {
    lineRenderer->SetTextureOffset(
        material, lineRenderer->TextureOffset(material) + Time::DeltaTime() * speeds[material]);
    // Scaling with the length keeps the pattern from stretching: at a factor of 0.5, a length of 6
    // gives 3 and a length of 12 gives 6. Refresh has to run first, as it sets the length.
    lineRenderer->SetTextureScale(material, GetLineLength() * scaleFactor);
  }
}

}  // namespace orvane
