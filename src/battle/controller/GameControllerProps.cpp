/*
 * Carries out what props and vary balls do to a running level. Most of them only write to the
 * timers in m_State, from which the playing state follows; meteorites, bombs and trigger effects
 * are spawned from the object pool instead. The hourglass alone may first hold the level for a
 * tutorial.
 */
#include "battle/chain/BallView.h"
#include "battle/controller/GameController.h"
#include "battle/controller/TargetSearch.h"
#include "battle/effects/VaryTriggerEffect.h"
#include "battle/props/Meteorite.h"
#include "battle/props/VaryBallBomb.h"
#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/sound/SoundExtension.h"
#include "framework/ui/UIComponent.h"
#include "host/core/Random.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalLevelUpData.h"

namespace orvane {

class HourGlassGuideForm;

namespace {

float SecondsOf(VaryBallType effect) {
  return UserDataManager::LocalData<LocalLevelUpData>().GetVaryBallValue(effect);
}

}  // namespace

Task<bool> GameController::Meteorite() {
  // The search runs anew after each interval, so a level decided in between gets no further
  // meteorite. FindBallRandom marks what it returns, which keeps two meteorites from sharing a
  // target. With a MaxAmount of 5 and two free balls, the third search finds nothing and the
  // result is true.
  constexpr float kInterval = 0.25f;
  for (int launched = 0; launched < GlobalDataTable::Tables()->TbMeteoriteData->MaxAmount; ++launched) {
    BallBase* target = IsDecided(State()) ? nullptr : TargetSearch(*this).FindBallRandom();
    if (!target) co_return launched > 0;
    target->View().SetSelected(true);
    GameEntry::ObjectPool().Spawn<orvane::Meteorite>(MeteoriteShowArgs{target});
    co_await Seconds(kInterval);
  }
  co_return true;
}

Vec3 GameController::GetRandomPosInArea() const {
  // Point 0 gives the lower x and the higher y, point 1 the opposite; at() throws if either is
  // missing.
  const Vec3 first = areaPoints.at(0)->Position();
  const Vec3 second = areaPoints.at(1)->Position();
  return {Random::Range(first.x, second.x), Random::Range(second.y, first.y), 0};
}

Task<> GameController::TriggerHourGlass(Hourglass hourglass, Vec3 position) {
  const PlayerGuide* guide = Guide();
  // The flag is tested last, so an hourglass under another guide does not use it up.
  if (guide && guide->GuideType == PlayerGuideType::PropHourGlass &&
      std::exchange(isHourGlassGuideOn, false)) {
    m_HourglassTutorial = RunHourglassTutorial(position);
  }
  // Another track's hourglass may be reached in the same step. It waits too, and they go off together.
  if (!m_HourglassTutorial.IsDone()) co_await m_HourglassTutorial;
  // Set only after the wait, so the tutorial takes nothing from the effect's time.
  m_State.timers.hourglass = hourglass.TriggerTime;
  GameEntry::Event().Fire(OnHourglassUseEventsArgs::Create(position));
}

Task<> GameController::RunHourglassTutorial(Vec3 position) {
  // The chain waits, or the level could be lost behind the tutorial.
  Pause();
  GameEntry::UI().OpenUIForm<HourGlassGuideForm>(position, UIGroup::TopMost);
  co_await Seconds(0.5f);
  co_await Until([] { return !GameEntry::UI().IsFormOpen<HourGlassGuideForm>(); });
  StopPause();
}

// Shares the pause timer with the Pause vary ball and adds to it: 2 seconds left and 3 new ones
// make 5. The slow-down and turn-back timers are overwritten instead, so a repeat restarts them.
void GameController::StartIce() { m_State.timers.pause += GlobalDataTable::Numbers().IceData.TriggerTime; }

void GameController::StartVaryBallSlowDown() { m_State.timers.slowDown = SecondsOf(VaryBallType::SlowDown); }

void GameController::StartVaryBallPause() { m_State.timers.pause += SecondsOf(VaryBallType::Pause); }

void GameController::StartVaryBallTurnBack() { m_State.timers.turnBack = SecondsOf(VaryBallType::TurnBack); }

void GameController::HandleVaryBall(VaryBallType type, Vec3 pos) {
  GameEntry::ObjectPool().Spawn<VaryTriggerEffect>(VaryTriggerEffectArgs{type, pos});
  SoundExtension::PlaySound(SoundType::Dis_SpecialBall);
  switch (type) {
    case VaryBallType::SlowDown: StartVaryBallSlowDown(); break;
    case VaryBallType::Pause: StartVaryBallPause(); break;
    case VaryBallType::TurnBack: StartVaryBallTurnBack(); break;
    // Leaves the timers alone; AreShotsOver counts the bomb until the pool has it back.
    case VaryBallType::Bomb: GameEntry::ObjectPool().Spawn<VaryBallBomb>(VaryBallBombArgs{pos}); break;
    case VaryBallType::None: break;
  }
}

}  // namespace orvane
