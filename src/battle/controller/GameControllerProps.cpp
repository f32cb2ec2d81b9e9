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

Task<bool> GameController::Meteorite() {
  constexpr float kInterval = 0.25f;
  for (int launched = 0; launched < GlobalDataTable::Tables()->TbMeteoriteData->MaxAmount; ++launched) {
    BallBase* target = TargetSearch(*this).FindBallRandom();
    if (!target || IsDecided(State())) co_return launched > 0;
    target->View().SetSelected(true);
    GameEntry::ObjectPool().Spawn<orvane::Meteorite>(MeteoriteShowArgs{target});
    co_await Seconds(kInterval);
  }
  co_return true;
}

Vec3 GameController::GetRandomPosInArea() const {
  const Vec3 first = areaPoints.at(0)->Position();
  const Vec3 second = areaPoints.at(1)->Position();
  return {Random::Range(first.x, second.x), Random::Range(second.y, first.y), 0};
}

Task<> GameController::TriggerHourGlass(Hourglass hourglass, Vec3 position) {
  const PlayerGuide* guide = Guide();
  if (guide && guide->GuideType == PlayerGuideType::PropHourGlass &&
      std::exchange(isHourGlassGuideOn, false)) {
    // The chain waits, or the level could be lost behind the tutorial.
    Pause();
    GameEntry::UI().OpenUIForm<HourGlassGuideForm>(position, UIGroup::TopMost);
    co_await Seconds(0.5f);
    co_await Until([] { return !GameEntry::UI().IsFormOpen<HourGlassGuideForm>(); });
    StopPause();
  }
  m_State.timers.hourglass = hourglass.TriggerTime;
  GameEntry::Event().Fire(OnHourglassUseEventsArgs::Create(position));
}

void GameController::StartIce() { m_State.timers.pause += GlobalDataTable::Numbers().IceData.TriggerTime; }

void GameController::HandleVaryBall(VaryBallType type, Vec3 pos) {
  GameEntry::ObjectPool().Spawn<VaryTriggerEffect>(VaryTriggerEffectArgs{type, pos});
  SoundExtension::PlaySound(SoundType::Dis_SpecialBall);
  const auto seconds = [type] {
    return UserDataManager::LocalData<LocalLevelUpData>().GetVaryBallValue(type);
  };
  switch (type) {
    case VaryBallType::SlowDown: m_State.timers.slowDown = seconds(); break;
    case VaryBallType::Pause: m_State.timers.pause += seconds(); break;
    case VaryBallType::TurnBack: m_State.timers.turnBack = seconds(); break;
    case VaryBallType::Bomb: GameEntry::ObjectPool().Spawn<VaryBallBomb>(VaryBallBombArgs{pos}); break;
    case VaryBallType::None: break;
  }
}

}  // namespace orvane
