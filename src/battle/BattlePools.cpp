/*
 * Creates, releases and empties the object pools that a battle draws on. Create awaits one pool
 * after another, while Release and ReturnAll run over the type list AllPools. A type given a pool
 * in Create belongs in that list too, or its pool would outlast the battle and its objects would
 * stay out between levels.
 */
#include "battle/BattlePools.h"

#include "battle/effects/BallBroken.h"
#include "battle/effects/Combo.h"
#include "battle/effects/VaryTriggerEffect.h"
#include "battle/props/FlyingBall.h"
#include "battle/props/Meteorite.h"
#include "battle/props/VaryBallBomb.h"
#include "battle/shots/BombBall.h"
#include "framework/GameEntry.h"
#include "framework/pool/ObjectPoolComponent.h"

namespace orvane::BattlePools {
namespace {

template <class... Types>
struct PoolList {
  // The fold calls Release once for each type, in the order of the list.
  static void Release() { (GameEntry::ObjectPool().Release<Types>(), ...); }
  static void ReturnAll() { (ReturnAllOf<Types>(), ...); }

  template <class T>
  static void ReturnAllOf() {
    // Hiding the objects keeps the pools themselves, so the next level can draw on them without
    // another Create.
    for (T* object : GameEntry::ObjectPool().GetAllObjects<T>()) object->Hide();
  }
};

using AllPools = PoolList<BallBase, BallBroken, BombBall, ShootBall, FlyingBall, Meteorite, VaryBallBomb,
                          Combo, VaryTriggerEffect>;

}  // namespace

Task<> Create() {
  std::vector<std::string> ballTypeNames;
  // Taken from the enum, so a new BallType gets its name into the ball pool without a change here.
  // The other pools are given an empty list.
  for (const EnumMember& type : EnumMembers<BallType>()) ballTypeNames.emplace_back(type.name);

  ObjectPoolComponent& pools = GameEntry::ObjectPool();
  co_await pools.CreateObjectPool<BallBase>(ballTypeNames, 10);
  co_await pools.CreateObjectPool<BombBall>({}, 1);
  co_await pools.CreateObjectPool<ShootBall>({}, 3);
  co_await pools.CreateObjectPool<BallBroken>({}, 6);
  co_await pools.CreateObjectPool<FlyingBall>({}, 3);
  co_await pools.CreateObjectPool<Meteorite>({}, 5);
  co_await pools.CreateObjectPool<VaryBallBomb>({}, 1);
  co_await pools.CreateObjectPool<Combo>({}, 1);
  co_await pools.CreateObjectPool<VaryTriggerEffect>({}, 1);
}

void Release() { AllPools::Release(); }

void ReturnAll() { AllPools::ReturnAll(); }

}  // namespace orvane::BattlePools
