/*
 * Defines the values that travel with the game's events, from the battle, its screens, the level
 * editor and the lobby. Each event derives from `GameEventArgs` of itself, which gives it an id
 * made from its type name and a `Create` that fills the fields in declaration order. Reordering
 * fields therefore changes what existing `Create` calls mean. An event without fields tells its
 * handlers only that something happened.
 */
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "config/Enums.h"
#include "framework/core/UserData.h"
#include "framework/events/GameEventArgs.h"
#include "framework/values/GuideType.h"

namespace orvane {

// Declaring these is enough, since the events hold them only through a pointer, a `shared_ptr` or
// a `Handle`.
class MapDrawer;
struct AimGuide;
struct LevelPointsData;

// `ChangeProcedureEventArgs::Create(TypeName<ProcedureLobby>())`.
struct ChangeProcedureEventArgs : GameEventArgs<ChangeProcedureEventArgs> {
  // Doesn't own its characters: a view of a temporary string would dangle in a handler that
  // awaits.
  std::string_view ProcedureType;
  // The type is qualified because the field takes the same name and hides it inside the struct.
  orvane::UserData UserData;
};

// From the battle.

struct BallClearEventArgs : GameEventArgs<BallClearEventArgs> {
  BallType ballType{};
  glm::vec3 Pos{};
};

struct BallCollectAnimEventArgs : GameEventArgs<BallCollectAnimEventArgs> {
  std::vector<glm::vec3> PosList;
  orvane::BallType BallType{};
};

// The last ball of a colour has left the board.
struct SceneBallTypeClearEventArgs : GameEventArgs<SceneBallTypeClearEventArgs> {
  BallType ballType{};
};

struct GameGuideEventArgs : GameEventArgs<GameGuideEventArgs> {
  // Not owned, and null by default, so a handler that awaits can't count on it afterwards.
  const AimGuide* aimGuide = nullptr;
};

struct GameTimerEventArgs : GameEventArgs<GameTimerEventArgs> {
  float TimePersistentTimer = 0;
};

struct GuideEventArgs : GameEventArgs<GuideEventArgs> {
  orvane::GuideType GuideType{};
};

struct OnHourglassUseEventsArgs : GameEventArgs<OnHourglassUseEventsArgs> {
  glm::vec3 Pos{};
};

struct IceOverEventArgs : GameEventArgs<IceOverEventArgs> {};
struct LaserCompleteEventArgs : GameEventArgs<LaserCompleteEventArgs> {};
struct ShootEventArgs : GameEventArgs<ShootEventArgs> {};

// From the battle's screens.

struct EmitterPrePropEventArgs : GameEventArgs<EmitterPrePropEventArgs> {
  orvane::PropType PropType{};
};

struct PropGuideEventArgs : GameEventArgs<PropGuideEventArgs> {
  orvane::GuideType GuideType{};
};

struct EmitterChangeBallEventArgs : GameEventArgs<EmitterChangeBallEventArgs> {};
struct EmitterShootEventArgs : GameEventArgs<EmitterShootEventArgs> {};

// The level editor.

struct EditLevelEventArgs : GameEventArgs<EditLevelEventArgs> {
  int LevelId = 0;
  // Shared, so the points stay alive for as long as a copy of the event does.
  std::shared_ptr<orvane::LevelPointsData> LevelPointsData;
};

struct EditSetMapDrawerEventArgs : GameEventArgs<EditSetMapDrawerEventArgs> {
  Handle<orvane::MapDrawer> MapDrawer;
};

// The lobby and its economy.

struct OnPropAmountChangeEventArgs : GameEventArgs<OnPropAmountChangeEventArgs> {
  orvane::PropType PropType{};
};

struct TurnPageEventArgs : GameEventArgs<TurnPageEventArgs> {
  int PageIndex = 0;
};

struct OnPiggyBankCoinChangeEventArgs : GameEventArgs<OnPiggyBankCoinChangeEventArgs> {};
struct ShopRefreshEventArgs : GameEventArgs<ShopRefreshEventArgs> {};
struct WXShowFromGroupEventArgs : GameEventArgs<WXShowFromGroupEventArgs> {};

}  // namespace orvane
