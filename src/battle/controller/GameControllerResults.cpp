/*
 * Counts shots and cleared balls and turns them into a win or a loss. AfterClearIsOver passes the
 * level as soon as its goals are met; with the shots spent it starts a single JudgeAtRest task,
 * which polls until everything has settled and then decides. Pass and GameOver both go through
 * Decide, whose new state blocks a second result. Revive leads back from a loss, adds shots and
 * has the goals judged again.
 */
#include "battle/UserPropData.h"
#include "battle/chain/BallStates.h"
#include "battle/controller/GameController.h"
#include "battle/controller/LevelEndFormArgs.h"
#include "battle/controller/LevelParts.h"
#include "battle/props/FlyingBall.h"
#include "battle/props/Meteorite.h"
#include "battle/props/VaryBallBomb.h"
#include "battle/shots/BombBall.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/values/BallTypeUtil.h"
#include "platform/analytics/KestoTools.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/awards/PassRewards.h"
#include "playerdata/records/LocalBattleData.h"
#include "playerdata/records/LocalCollectTaskData.h"
#include "playerdata/records/LocalCommentData.h"
#include "playerdata/records/LocalEnergyData.h"
#include "playerdata/records/LocalPiggyBankData.h"

namespace orvane {

class AllLevelCompleteForm;
class BattleForm;
class CommentForm;
class LevelEndForm;
class PassForm;

namespace {

constexpr int kFirstReviveSteps = 5;
constexpr int kLaterReviveSteps = 10;

// A Diamond goal takes diamonds of every colour.
bool CountsTowards(BallType goal, BallType ball) {
  return goal == BallType::Diamond ? BallTypeUtil::IsDiaMondeBall(ball) : ball == goal;
}

// Stands in for a goal flight until the battle screen has heard of it. The argument owns the task.
Task<> AwaitFlightStart(Object*) { co_await Seconds(0.05f); }

// An object counts as active until it is handed back, so its closing effects hold up the result
// too.
template <class... Pooled>
bool AreAllReturned() {
  return ((GameEntry::ObjectPool().GetAllActiveCount<Pooled>() == 0) && ...);
}

}  // namespace

bool GameController::HasStepLimit() const { return LevelParts::HasStepLimit(levelsData->LevelType); }

void GameController::OnShoot() {
  if (!HasStepLimit()) return;
  // Lowered before the event, so that listeners already read the new count.
  --remainSteps;
  GameEntry::Event().Fire(ShootEventArgs::Create());
  // Whatever becomes of the last shot, the level gets its result.
  if (IsOutOfSteps()) AfterClearIsOver();
}

void GameController::OnBallClear(BallType type) {
  // The count stays with the level and reaches the player's record only in Pass, so a lost level
  // credits nothing.
  const int stage = UserDataManager::LocalData<LocalCollectTaskData>().CurLevel();
  if (type == GlobalDataTable::Tables()->TbCollectTaskData->Get(stage).TargetType) ++CollectTaskBallCount;
}

bool GameController::Collect(std::vector<Vec3> positions, BallType type) {
  // A goal already at zero no longer takes balls: with Diamond at 0 and Red at 2, a cleared
  // diamond gives false.
  const auto isOpenGoal = [type](const auto& goal) {
    return goal.second > 0 && CountsTowards(goal.first, type);
  };
  if (positions.empty() || std::ranges::none_of(remianAimBallDic, isOpenGoal)) return false;
  GameEntry::Event().Fire(BallCollectAnimEventArgs::Create(std::move(positions), type));
  // Keeps AreGoalFlightsOver false until the real flight is added; without it a loss could be
  // judged in the gap.
  AddGoalFlight(AwaitFlightStart(this));
  return true;
}

void GameController::AddGoalFlight(Task<> flight) {
  // Finished flights are dropped here, or the list would grow with every collection.
  std::erase_if(m_GoalFlights, std::mem_fn(&Task<>::IsDone));
  m_GoalFlights.push_back(std::move(flight));
}

bool GameController::IsTargetBallEnough() {
  // Once true, the answer is kept and the chains are no longer counted, even if they later hold
  // fewer balls. Level types other than ClearSpecificFixed never start the count.
  if (m_IsTargetBallEnough || levelsData->LevelType != LevelType::ClearSpecificFixed)
    return m_IsTargetBallEnough;
  m_IsTargetBallEnough = std::ranges::all_of(remianAimBallDic, [this](const auto& goal) {
    return m_Board.CountTypes([&goal](BallType type) { return CountsTowards(goal.first, type); }) >=
           goal.second;
  });
  return m_IsTargetBallEnough;
}

// TimePersist and Boss levels are never won by way of AfterClearIsOver. In the default case an
// empty goal list counts as reached.
bool GameController::IsGoalReached() const {
  switch (levelsData->LevelType) {
    case LevelType::TimePersist:
    case LevelType::Boss: return false;
    case LevelType::ClearAllFixed: return m_Board.IsClear();
    default: return std::ranges::all_of(remianAimBallDic, [](const auto& goal) { return goal.second <= 0; });
  }
}

void GameController::AfterClearIsOver() {
  // A goal flight may end after its level has been left.
  if (State() == GameState::None) return;
  if (IsGoalReached()) return Pass();
  // Shots and clears may call this many times during one wait. One judge is enough, since it reads
  // goals and shots afresh at its end.
  if (IsOutOfSteps() && m_ResultWait.IsDone()) m_ResultWait = JudgeAtRest();
}

Task<> GameController::JudgeAtRest() {
  co_await AwaitGameState();
  // A pause form or a revive that came in between has the word first.
  co_await Until([this] { return State() != GameState::Pause && State() != GameState::Revive; });
  // Both answers may have changed during the wait: a late flight can meet the last goal, and a
  // revive can add shots.
  if (IsGoalReached()) co_return Pass();
  if (!IsOutOfSteps()) co_return;
  // Logs just the first goal still open.
  for (const auto& [type, remaining] : remianAimBallDic) {
    if (remaining <= 0) continue;
    Log::Info("剩余目标球：{}数量：{}", type, remaining);
    break;
  }
  GameOver(GameOverType::StepOver);
}

Task<> GameController::AwaitGameState() {
  Log::Info("正在计算结果。。。");
  // Each thing waited for can set off one that was waited for earlier.
  do {
    // A reached goal ends this wait and the loop, but the waits in between still run to their end.
    co_await Until([this] { return AreShotsOver() || IsGoalReached(); });
    Log::Info("正在等待球收集动画");
    co_await Until([this] { return AreGoalFlightsOver(); });
    Log::Info("等待石头球走完");
    co_await Until([this] { return m_Board.IsAllStoneBallInNormal(); });
    Log::Info("等待其他球非正常状态");
    co_await Until([this] { return m_Board.IsAllBallInNormal(); });
    Log::Info("等待精灵飞完");
    co_await Until([this] { return AreHomingBallsOver(); });
    // The waits above passed one after another, which does not prove that they held together.
    // After the short delay IsAtRest tests them in one go: if a homing ball's hit has started
    // another goal flight meanwhile, the round begins again.
    co_await Seconds(0.1f);
  } while (!IsAtRest() && !IsGoalReached());
  Log::Info("结果计算完毕");
}

bool GameController::IsAtRest() const {
  return AreShotsOver() && AreGoalFlightsOver() && m_Board.IsAllBallInNormal() && AreHomingBallsOver();
}

bool GameController::AreGoalFlightsOver() const {
  return std::ranges::all_of(m_GoalFlights, &Task<>::IsDone);
}

bool GameController::AreShotsOver() const {
  // A ShootBall is judged by IsUnderWay, not by its pool count, so one that is active but not
  // under way does not block the result.
  return AreAllReturned<BombBall, VaryBallBomb, orvane::Meteorite>() &&
         std::ranges::none_of(GameEntry::ObjectPool().GetAllObjects<ShootBall>(),
                              [](const ShootBall* shot) { return shot->IsUnderWay(); });
}

// With nothing left to hit, a homing ball would wander for ever.
bool GameController::AreHomingBallsOver() const {
  // Unlike IsFree in TargetSearch.cpp, this also accepts balls already marked as targets, because
  // a homing ball may still be on its way to them.
  const auto isTarget = [](const BallBase& ball) {
    return ball.IsInPlay() && ball.Type() != BallType::Stone;
  };
  return AreAllReturned<FlyingBall>() || !m_Board.FindBall(isTarget);
}

// Callers must rule out a decided state first, since each call counts another battle.
void GameController::Decide(GameState result) {
  auto& battles = UserDataManager::LocalData<LocalBattleData>();
  battles.SetBattleCount(battles.BattleCount() + 1);
  auto& rating = UserDataManager::LocalData<LocalCommentData>();
  rating.SetTodayGameTimes(rating.TodayGameTimes() + 1);
  m_State.Set(result);
  GameEntry::Event().Fire(IceOverEventArgs::Create());
}

void GameController::GameOver(GameOverType type) {
  // A loss during a pause or a revive is dropped, not kept for later, which is why JudgeAtRest
  // waits for both to end before calling.
  if (IsDecided(State()) || State() == GameState::Revive || State() == GameState::Pause) return;
  Decide(GameState::GameOver);
  GameEntry::UI().OpenUIForm<LevelEndForm>(LevelEndFormArgs{false, type}, UIGroup::Main);
}

void GameController::Pass() {
  // Unlike a loss, a win is accepted during a pause or a revive.
  if (IsDecided(State())) return;
  // The level index starts at 0, so the first level is reported as 1. The report must come before
  // AdvancePlayerLevel moves the index.
  KestoTools::Ins()->UMReport("stageresult", "win",
                              std::to_string(UserDataManager::Data::UserCurLevel() + 1));
  Decide(GameState::Pass);
  auto& task = UserDataManager::LocalData<LocalCollectTaskData>();
  task.SetCurCollectCount(task.CurCollectCount() + CollectTaskBallCount);

  UIComponent& ui = GameEntry::UI();
  ui.CloseUIForm<BattleForm>();
  ui.PushFormToStack<LevelEndForm>(UIGroup::Main, LevelEndFormArgs{.IsPass = true});
  // May push a form of its own, so moving this call also changes the order of the stack.
  AdvancePlayerLevel();
  StorePassRewards();
  if (UserDataManager::LocalData<LocalCommentData>().IsPopUp()) {
    Log::Debug("[GameController] Pass:弹出评价弹窗");
    ui.PushFormToStack<CommentForm>(UIGroup::Main);
  }
  ui.PushFormToStack<PassForm>(UIGroup::Main);
  ui.StartPopFirstStackForm();
}

void GameController::AdvancePlayerLevel() const {
  auto& battles = UserDataManager::LocalData<LocalBattleData>();
  const int next = UserDataManager::Data::UserCurLevel() + 1;
  // With 100 levels, passing index 98 moves to 99. Passing index 99 leaves it there and pushes the
  // completion form, once until the flag is cleared by a later advance.
  if (next < GlobalDataTable::Tables()->TbLevelsData->Count()) {
    UserDataManager::Data::SetUserCurLevel(next);
    battles.SetIsPopUpAllLevelCompleteForm(false);
  } else if (!battles.IsPopUpAllLevelCompleteForm()) {
    battles.SetIsPopUpAllLevelCompleteForm(true);
    GameEntry::UI().PushFormToStack<AllLevelCompleteForm>(UIGroup::Main);
  }
}

// In the frame that advances the level, so that the level is never taken without what it earned.
void GameController::StorePassRewards() const {
  if (UserPropData::Get().IsNeedAddEnergy) {
    auto& energy = UserDataManager::LocalData<LocalEnergyData>();
    energy.SetEnergyCount(energy.EnergyCount() + 1);
  }
  // The awards come from levelsData, the level just played, so the index advanced before does not
  // alter them.
  PassRewards::Store(
      {PassLevelAwards(), UserDataManager::LocalData<LocalPiggyBankData>().GetPiggyBankPassCoin()});
}

Awards GameController::PassLevelAwards() const { return PassRewards::ForLevel(*levelsData); }

// Relies on the revive form having raised ReviveTimes already: 1 gives 5 shots, 2 and above give
// 10.
int GameController::ReviveSteps() const { return ReviveTimes == 1 ? kFirstReviveSteps : kLaterReviveSteps; }

Task<> GameController::Revive() {
  // Set before the roll-back, because GameOver ignores calls in this state.
  m_State.Set(GameState::Revive);
  // Granted as the offer closes, so the counter shows them while the chain rolls back.
  remainSteps += ReviveSteps();
  GameEntry::Event().Fire(ShootEventArgs::Create());
  co_await m_Board.OnEveryTrack(&GamePathManager::Revive);
  // Pass may have decided the level during the roll-back, and a plain Set would undo that win.
  SetUnlessDecided(GameState::Normal);
  // The last goal may have landed while the level was lost.
  AfterClearIsOver();
}

Task<> GameController::ClearAllBallTask() {
  // The banner that asks for it may have outlived its level.
  if (State() == GameState::Pass) co_await m_Board.OnEveryTrack(&GamePathManager::EliminateAllBalls);
}

}  // namespace orvane
