/*
 * Plays short battle levels, written as strings of letters, in the running game. The letters
 * become ball types for the level's chain and emitter, and the chain can be read back as letters.
 * Start has to come first, because shooting, reading and checking all reach the game through the
 * controller singleton.
 */
#include "support/BattleTest.h"

#include <map>

#include "battle/emitter/Emitter.h"

namespace orvane {
namespace {

using enum BallType;

constexpr std::string_view kLetters = "RGBYrgbyFV\"~#";
// Runs parallel to kLetters: a letter and its type share an index, so 'F' at 8 stands for FlyRed.
// Add to both at the same place.
constexpr std::array kTypes{Red,           Green,  Blue,     Yellow, DiamondRed, DiamondGreen, DiamondBlue,
                            DiamondYellow, FlyRed, Variable, Grass,  Sand,       Stone};

std::vector<BallType> Parse(std::string_view letters) {
  std::vector<BallType> types;
  // A letter outside kLetters makes find give npos, and at() then throws instead of reading past
  // the table.
  for (const char letter : letters) types.push_back(kTypes.at(kLetters.find(letter)));
  return types;
}

}  // namespace

void BattleTest::Start(std::string_view chain, std::string_view shots) {
  level.makeUp.StartFixedBalls = Parse(chain);
  level.makeUp.FixedEmitterBall = Parse(shots);
  level.row.InitialBallAmount = static_cast<int>(chain.size());
  level.row.StartBallsIsLoop = true;
  level.Start(driver);
  RunUntilState(GameState::Normal);
  // Out of the entrance, so that every ball can be hit.
  if (level.row.LevelType == LevelType::ClearAllFixed) {
    for (const auto& track : Controller().GetBoard().Tracks()) {
      // Taken once, before the rear ball itself moves. One shift for the whole track keeps the
      // gaps: with the rear at -5 it is 7, and a ball at -4 lands on 3.
      const float shift = 2 - track->allBalls.Rear()->Pos;
      for (BallBase& ball : track->allBalls) ball.Pos += shift;
    }
  }
  driver.RunFrames(3);
}

void BattleTest::RunUntilState(GameState state) {
  driver.RunUntil([state] { return Controller().State() == state; }, EnumName(state));
}

void BattleTest::ShootAt(int index, float offset) {
  Emitter& emitter = *Controller().GetEmitter();
  const Vec3 target = Ball(index).Node().Position() + Vec3(offset, 0, 0);
  // Straight below the target, so the shot rises vertically and the offset alone decides which
  // side of the ball it meets.
  emitter.Node().SetPosition(target - Vec3(0, 3, 0));
  emitter.Shoot(target);
}

void BattleTest::ShootAway() { Controller().GetEmitter()->Shoot({0, -5, 0}); }

BallBase& BattleTest::Ball(int index) {
  return *Controller().GetBoard().FindBalls([](const BallBase&) { return true; }).at(index);
}

std::string BattleTest::Chain() {
  std::string letters;
  for (const BallBase& ball : Controller().GetBoard().Tracks().front()->allBalls) {
    // A type without a letter gives index 13, one past the last, and at() throws.
    letters += kLetters.at(std::ranges::find(kTypes, ball.OwnType()) - kTypes.begin());
  }
  return letters;
}

void BattleTest::CheckBoard() {
  std::map<BallType, int> inPlay;
  for (const auto& track : Controller().GetBoard().Tracks()) {
    int count = 0;
    for (const BallBase& ball : track->allBalls) {
      ++count;
      ++inPlay[ball.OwnType()];
      ASSERT_TRUE(ball.IsSpawned() && ball.IsActiveAndEnabled());
      // A shot overlaps its neighbours until they have made room.
      const BallBase* behind = ball.Behind();
      if (behind && ball.IsStartMove && behind->IsStartMove) ASSERT_GE(ball.Pos, behind->Pos);
    }
    ASSERT_EQ(count, track->allBalls.Count());
    // Parked balls count towards the supply's totals but not towards the track's own Count().
    for (const BallBase* parked : track->BackBalls()) ++inPlay[parked->OwnType()];
  }
  // The sweep after a pass does not keep count.
  if (Controller().State() == GameState::Pass) return;
  const auto& counted = Controller().Supply().AllBaseBallsDic();
  // The maps must agree in their keys too: a type that the supply lists with a count of zero
  // fails, since inPlay holds just the types it met.
  ASSERT_EQ(inPlay, (std::map<BallType, int>(counted.begin(), counted.end())));
}

}  // namespace orvane
