#pragma once

#include "battle/controller/BallSupply.h"
#include "battle/controller/BattleLevelData.h"
#include "battle/controller/BattleState.h"
#include "config/rows/TuningRows.h"
#include "framework/entity/EntityBase.h"
#include "framework/values/GameOverType.h"
#include "playerdata/awards/Awards.h"

namespace orvane {

class Emitter;
class EmitterPosChanger;
class MapDrawer;
class SpriteRenderer;
struct PlayerGuide;

// Runs a level from its build to its result. One entity serves every battle and is shown with a
// BattleLevelData. Its tasks belong to the level: restarting or destroying the game cancels them all.
class GameController final : public EntityBase {
 public:
  // Null before the first battle.
  static GameController* Ins();
  // For the screens that only a level opens; throws GameCoreException before the first battle.
  static GameController& Running();

  GameController();
  ~GameController() override;
  void DeclareFields(Fields& fields) override;

  GameState State() const { return m_State.Current(); }
  const Board& GetBoard() const { return m_Board; }
  BallSupply& Supply() { return m_Supply; }
  Emitter* GetEmitter() const;
  EmitterPosChanger* GetEmitterPosChanger() const;
  // Some chain is about to reach its hole.
  bool IsFinalDeceleration() const { return isFinalDeceleration; }
  float VariableEffectScaleCoefficient() const;
  // What passing this level gives, as the pass form shows it.
  Awards PassLevelAwards() const;

  // The level's course; see GameController.cpp.

  void Pause() { m_State.Pause(); }
  void StopPause() { m_State.StopPause(); }
  // Ends every running effect.
  void SetNormal();
  void ReStartGame();
  void DestroyGame();

  // Shots, goals and the result; see GameControllerResults.cpp.

  void OnShoot();
  bool HasStepLimit() const;
  bool IsOutOfSteps() const { return HasStepLimit() && remainSteps <= 0; }
  void OnBallClear(BallType type);
  // Has the battle screen fly the balls to their goal. Returns false when they count towards none.
  bool Collect(std::vector<Vec3> positions, BallType type);
  // A level is not lost for lack of shots while such a flight is running.
  void AddGoalFlight(Task<> flight);
  // Whether the chains hold all the balls that the goals still need.
  bool IsTargetBallEnough();
  // Passes the level, or loses it once the shots are spent and everything has come to rest.
  void AfterClearIsOver();
  void Pass();
  void GameOver(GameOverType type);
  Task<> Revive();
  // The shots that the revive on offer adds.
  int ReviveSteps() const;
  // Sweeps the balls off every track.
  Task<> ClearAllBallTask();

  // Props and vary balls; see GameControllerProps.cpp.

  // Gives whether any meteorite fell.
  Task<bool> Meteorite();
  Vec3 MeteoritePos() const { return meteoritePos->Position(); }
  Vec3 GetRandomPosInArea() const;
  Task<> TriggerHourGlass(Hourglass hourglass, Vec3 position);
  void StartIce();
  void HandleVaryBall(VaryBallType type, Vec3 pos);

  // Shared with the battle's screens.
  const LevelsData* levelsData = nullptr;
  int remainSteps = 0;
  OrderedMap<BallType, int> remianAimBallDic;  // Goals left; the goal widgets count them down.
  int ReviveTimes = 0;                         // Counted up by the revive form.
  int CollectTaskBallCount = 0;                // Credited to the collection task on a pass.
  bool BattleFormTaskIsOk = false;             // The opening hint has been read.

 private:
  void OnInit(const UserData& info) override;
  void OnShow(const UserData& info) override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  Task<> ShowLevel();
  void ResetLevel();
  void StartCollectTaskPeriod();
  Task<> BuildLevel();
  Task<> BuildEditorLevel();
  void TearDown();
  Task<> StartGame();
  Task<> RunOpeningTutorials();
  void OpenTutorial(const PlayerGuide& guide) const;
  Task<> RunLevelClock();
  // For the level's own flow, which must not undo a result.
  void SetUnlessDecided(GameState state);
  const PlayerGuide* Guide() const;

  bool IsGoalReached() const;
  Task<> JudgeAtRest();
  Task<> AwaitGameState();
  bool IsAtRest() const;
  bool AreGoalFlightsOver() const;
  bool AreShotsOver() const;
  bool AreHomingBallsOver() const;
  void Decide(GameState result);
  void AdvancePlayerLevel() const;
  void StorePassRewards() const;

  Task<> RunHourglassTutorial(Vec3 position);
  void StartVaryBallSlowDown();
  void StartVaryBallPause();
  void StartVaryBallTurnBack();

  std::vector<Handle<SceneObject>> areaPoints;  // Two corners of where homing balls wander.
  Handle<SceneObject> meteoritePos;
  Handle<SpriteRenderer> bgSpriteRenderer;

  BattleLevelData m_BattleLevelData;
  std::unique_ptr<MapDrawer> m_MapDrawer;
  Board m_Board;
  BallSupply m_Supply{m_Board};
  BattleState m_State;
  std::vector<Task<>> m_GoalFlights;
  Task<> m_ResultWait;
  Task<> m_HourglassTutorial;
  bool isFinalDeceleration = false;
  bool isHourGlassGuideOn = true;
  bool m_IsTargetBallEnough = false;
};

}  // namespace orvane
