/*
 * Shows the burst for one ball type at a given position and hides itself a second later.
 * DeclareFields fills a map from ball type to effect, and OnShow walks that map.
 */
#include "battle/effects/BallBroken.h"

#include "host/content/Fields.h"

namespace orvane {

ORVANE_COMPONENT(BallBroken);

void BallBroken::DeclareFields(Fields& fields) {
  fields.Required("grayBroken", m_Effects[BallType::Gray]);
  fields.Required("greenBroken", m_Effects[BallType::Green]);
  fields.Required("orangeBroken", m_Effects[BallType::Orange]);
  fields.Required("purpleBroken", m_Effects[BallType::Purple]);
  fields.Required("redBroken", m_Effects[BallType::Red]);
  fields.Required("yellowBroken", m_Effects[BallType::Yellow]);
  fields.Required("blueBroken", m_Effects[BallType::Blue]);
  fields.Required("grassBroken", m_Effects[BallType::Grass]);
  fields.Required("sandBroken", m_Effects[BallType::Sand]);
}

void BallBroken::OnShow(const UserData& info) {
  const auto& args = info.As<BallBrokenPoolArgs>();
  Node().SetPosition(args.Position);
  // Sets each effect, not just the matching one: a reused burst that last showed Blue must turn
  // Blue off to show Red.
  for (const auto& [type, effect] : m_Effects) effect->SetActive(type == args.ballType);
  HideLater();
}

Routine BallBroken::HideLater() {
  co_await Seconds(1);
  Hide();
}

}  // namespace orvane
