/*
 * Keeps a count of balls by type and picks the emitter's next ball. Load needs the tracks to be on
 * the board already, because it gathers the colours from their queues. The count raises events
 * only once loading has ended, when a type appears or runs out; until then the emitter may get a
 * colour that is not on the board.
 */
#include "battle/controller/BallSupply.h"

#include "battle/chain/BallColors.h"
#include "battle/chain/FixEmitterBallEventArgs.h"
#include "battle/controller/LevelParts.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"
#include "host/core/Random.h"

namespace orvane {

void BallSupply::Load(const LevelsData& level) {
  for (const auto& track : m_Board.Tracks()) track->Queue().AddColorsTo(allBallBaseTypeList);
  LevelParts::CheckColors(allBallBaseTypeList);
  const std::vector<BallType>& fixed =
      LevelParts::FixedEmitterBalls(*GlobalDataTable::Tables()->TbPathBallData, level);
  fixedEmitterBallList.assign(fixed.begin(), fixed.end());
}

void BallSupply::Clear() {
  allBallBaseTypeList.clear();
  fixedEmitterBallList.clear();
  m_TempType = BallType::None;
  m_AllBaseBallsDic.Clear();
}

BallType BallSupply::EmitterGetBallType() {
  if (!fixedEmitterBallList.empty()) {
    const BallType type = fixedEmitterBallList.front();
    fixedEmitterBallList.pop_front();
    return type;
  }
  if (m_Board.IsLoadingBall()) return Random::Pick(allBallBaseTypeList);

  std::vector<BallType> onBoard;
  // Each colour enters once however many balls carry it, so one red ball weighs as much as twenty.
  for (const BallType color : kPlainColors) {
    if (m_Board.FindBall([color](const BallBase& ball) { return ColorOf(ball.Type()) == color; }))
      onBoard.push_back(color);
  }
  if (!onBoard.empty()) return Random::Pick(onBoard);
  // Kept until Clear, so that repeated requests on an empty board give the same colour.
  if (m_TempType == BallType::None) m_TempType = Random::Pick(allBallBaseTypeList);
  return m_TempType;
}

bool BallSupply::IsEmitterBallLegal(BallType type) const {
  return m_Board.CountTypes([type](BallType onBoard) { return ColorOf(onBoard) == type; }) > 0;
}

void BallSupply::AddBaseBall(BallType type) {
  if (++m_AllBaseBallsDic[type] == 1 && !m_Board.IsLoadingBall())
    GameEntry::Event().Fire(FixEmitterBallEventArgs::Create());
}

void BallSupply::RemoveBaseBall(BallType type) {
  int* count = m_AllBaseBallsDic.Find(type);
  // An unknown type is ignored. The entry goes at zero, so a later ball of the type counts as new
  // again.
  if (!count || --*count > 0) return;
  m_AllBaseBallsDic.Remove(type);
  if (!m_Board.IsLoadingBall()) GameEntry::Event().Fire(SceneBallTypeClearEventArgs::Create(type));
}

}  // namespace orvane
