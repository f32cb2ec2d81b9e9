#pragma once

#include <map>

#include "config/Enums.h"
#include "host/content/Content.h"
#include "host/draw/Sprite.h"

namespace orvane {

// The data asset "BallSprites". A lookup of a kind that has no picture gives null.
class BallSprites {
 public:
  void DeclareFields(Fields& fields);

  AssetRef<Sprite> GetBallSprite(BallType type) const { return Lookup(m_Balls, type); }
  AssetRef<Sprite> GetBallObstacleSprite(BallObstacle obstacle) const {
    return Lookup(m_Obstacles, obstacle);
  }
  AssetRef<Sprite> GetVaryBallGameIcon(VaryBallType type) const { return Lookup(m_VaryIcons, type); }

 private:
  template <class Key>
  static AssetRef<Sprite> Lookup(const std::map<Key, AssetRef<Sprite>>& sprites, Key key) {
    const auto found = sprites.find(key);
    return found == sprites.end() ? nullptr : found->second;
  }

  std::map<BallType, AssetRef<Sprite>> m_Balls;
  std::map<BallObstacle, AssetRef<Sprite>> m_Obstacles;
  std::map<VaryBallType, AssetRef<Sprite>> m_VaryIcons;
};

// Holds the ball sprites from start-up on, for the battle and for the screens that show balls.
class BattleRes {
 public:
  static Task<> PreLoad();
  static void UnLoad();

  static AssetRef<Sprite> GetBallSprite(BallType type) { return Sprites().GetBallSprite(type); }
  static AssetRef<Sprite> GetBallObsSprite(BallObstacle obstacle) {
    return Sprites().GetBallObstacleSprite(obstacle);
  }
  static AssetRef<Sprite> GetVaryBallGameIcon(VaryBallType type) {
    return Sprites().GetVaryBallGameIcon(type);
  }

 private:
  static const BallSprites& Sprites();
};

}  // namespace orvane
