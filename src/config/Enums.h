#pragma once

#include "host/core/NamedEnum.h"

// The enumerations that table files and level maps give as numbers.
namespace orvane {

// clang-format off

// Plain colours are 100 apart so that a feed queue can add an obstacle's number to them.
ORVANE_ENUM(BallType,
            None = 0, Orange = 100, Red = 200, Green = 300, Blue = 400, Purple = 500, Yellow = 600, Gray = 700,
            Variable = 800, Grass = 900, Sand = 1000, Stone = 10000, Bomb = 10001, Diamond = 10002,
            DiamondOrange = 10100, DiamondRed = 10200, DiamondGreen = 10300, DiamondBlue = 10400,
            DiamondPurple = 10500, DiamondYellow = 10600, DiamondGray = 10700,
            FlyOrange = 20100, FlyRed = 20200, FlyGreen = 20300, FlyBlue = 20400, FlyPurple = 20500,
            FlyYellow = 20600, FlyGray = 20700);

ORVANE_ENUM(LevelType, None, Editor, ClearSpecificFixed, ClearAllFixed, TimePersist, Boss);
ORVANE_ENUM(DifficultyLevel, None, Normal, Difficult, SuperDifficult);
ORVANE_ENUM(BallObstacle, None, Chain1, Chain2);
ORVANE_ENUM(LevelStyle, None, Grass, Sand);
ORVANE_ENUM(EmitterType, None, Default, ChangePos, Moving);
ORVANE_ENUM(VaryBallType, None, SlowDown, Pause, TurnBack, Bomb);
ORVANE_ENUM(GiftPackLimitType, None, OnlyOne, EveryDay, UnLimit);

ORVANE_ENUM(PropType,
            None, Coin, Energy, Ice, Meteorite, Laser, LineOfSight, HourGlass, Bomb, TreasureChestKey,
            UnLimitEnergy);

ORVANE_ENUM(PlayerGuideType,
            None, ClearChain, FlyingBall, GrasBall, SandBall, EmitterChangePos, ChangeBall, DiamondBall,
            VaryColorBall, PropAim, PropHourGlass, PropIce, PropLaser, PropMeteorite, PropBomb, Shoot);

// clang-format on

}  // namespace orvane
