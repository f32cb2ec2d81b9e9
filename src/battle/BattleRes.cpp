/*
 * Loads the ball pictures and serves them by kind. DeclareFields ties the asset's field names to
 * entries of three maps, for ball types, obstacles and vary types. PreLoad has to finish before a
 * lookup, since the lookups go through Sprites(), which throws while nothing is held.
 */
#include "battle/BattleRes.h"

#include "battle/chain/BallColors.h"
#include "host/core/PerRun.h"

namespace orvane {
namespace {

PerRun<AssetRef<BallSprites>> g_BallSprites;

}  // namespace

void BallSprites::DeclareFields(Fields& fields) {
  for (const BallType color : kPlainColors) {
    // Each plain color fills three entries. A color named Red would give RedBall here, and so the
    // fields diamondRedBall, flyingRedBall and redBall.
    std::string name = EnumName(color) + "Ball";
    fields.Required("diamond" + name, m_Balls[DiamondOf(color)]);
    fields.Required("flying" + name, m_Balls[FlyingOf(color)]);
    // Lowered last, because the two names above need the capital letter.
    name[0] = static_cast<char>(std::tolower(name[0]));
    fields.Required(name, m_Balls[color]);
  }
  fields.Required("stoneBall", m_Balls[BallType::Stone]);
  fields.Required("diamondBall", m_Balls[BallType::Diamond]);
  fields.Required("grassBall", m_Balls[BallType::Grass]);
  fields.Required("sandBall", m_Balls[BallType::Sand]);
  fields.Required("chain1", m_Obstacles[BallObstacle::Chain1]);
  fields.Required("chain2", m_Obstacles[BallObstacle::Chain2]);
  fields.Required("slowDown", m_VaryIcons[VaryBallType::SlowDown]);
  fields.Required("pause", m_VaryIcons[VaryBallType::Pause]);
  fields.Required("turnBack", m_VaryIcons[VaryBallType::TurnBack]);
  fields.Required("bomb", m_VaryIcons[VaryBallType::Bomb]);
}

Task<> BattleRes::PreLoad() {
  // A load that throws leaves the held sprites as they were, since they are replaced after the
  // wait.
  AssetRef<BallSprites> sprites = co_await Content::Load<BallSprites>("BallSprites");
  *g_BallSprites = std::move(sprites);
}

void BattleRes::UnLoad() { g_BallSprites->reset(); }

const BallSprites& BattleRes::Sprites() {
  // Reached before PreLoad has finished or after UnLoad. Throwing keeps this apart from a kind
  // without a picture, for which the lookups give null.
  if (!*g_BallSprites) throw std::logic_error("The ball sprites have not been loaded.");
  return **g_BallSprites;
}

}  // namespace orvane
