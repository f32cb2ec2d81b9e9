/*
 * Flies reward icons from where they were won to the bar that counts them. PropFlyCommon chooses
 * the route by type: a spray of coins for coins, a single icon for anything else. Both kinds take
 * their icons from a pool, place them at scale 0 and grow them before handing the flight to
 * MoveParabola. FlyAward passes along a callback that announces the type, so that the bars can
 * catch up with an amount already granted.
 */
#include "lobby/fly/PropFlyController.h"

#include "framework/resource/EnumToResUtil.h"
#include "framework/values/PropTypeUtil.h"
#include "host/core/Random.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

namespace {

constexpr float kAppearSeconds = 0.2f;
constexpr int kSprayCoins = 10;
constexpr float kSprayRadius = 10;
constexpr float kSpreadSeconds = 0.4f;
constexpr float kCoinFlightTime = 1;
constexpr float kSprayTailSeconds = 1;

// Gives a function instead of a position, so a coin aims at where the target is when it sets off.
PropFlyController::Target Following(Handle<SceneObject> object) {
  return [object] { return object->Position(); };
}

}  // namespace

ORVANE_COMPONENT(PropFlyController);

void PropFlyController::DeclareFields(Fields& fields) {
  fields.Required("coinTransform", coinTransform);
  fields.Required("energyTransform", energyTransform);
  fields.Required("startTransform", startTransform);
  fields.Required("levelKeyTransform", levelKeyTransform);
  fields.Required("piggyBankTransform", piggyBankTransform);
  fields.Required("iconTemplate", iconTemplate);
}

Vec3 PropFlyController::BarPosition(PropType type) const {
  // Types that are not energy share the coin bar, even those that have no count there.
  return (PropTypeUtil::IsEnergy(type) ? energyTransform : coinTransform)->Position();
}

Task<> PropFlyController::FlyAward(PropType type, Vec3 startPos, float time) {
  return PropFlyCommon(type, startPos, time, {this, [type] { UserDataManager::Award::Announce(type); }});
}

Task<> PropFlyController::FlyAwards(std::vector<Departure> departures, float time) {
  for (const auto& [type, position] : departures) {
    // Not awaited, so the flights overlap, setting off one physics step apart. This task therefore
    // ends when the last award has been launched, not when it has landed.
    FlyAward(type, position, time);
    co_await NextPhysicsStep();
  }
}

Task<> PropFlyController::PropFlyCommon(PropType type, Vec3 startPos, float time, Callback<> complete) {
  const AssetRef<Sprite> sprite = co_await EnumToResUtil::GetPropIcon(type);
  if (type == PropType::TreasureChestKey) {
    co_await FlyToLevelKey(startPos, time, complete);
  } else if (PropTypeUtil::IsCoin(type)) {
    co_await LotsOfCoinMove(startPos, Following(coinTransform), complete);
  } else if (PropTypeUtil::IsEnergy(type)) {
    co_await FlyToEnergy(sprite, startPos, time, complete);
  } else {
    co_await FlyToProp(sprite, startPos, time, complete);
  }
}

Task<> PropFlyController::FlyToEnergy(AssetRef<Sprite> sprite, Vec3 startPos, float time,
                                      Callback<> complete) {
  return FlyIcon(std::move(sprite), startPos, energyTransform, time, std::move(complete));
}

Task<> PropFlyController::FlyToProp(AssetRef<Sprite> sprite, Vec3 startPos, float time, Callback<> complete) {
  // Props without a bar of their own go to the coin bar.
  return FlyIcon(std::move(sprite), startPos, coinTransform, time, std::move(complete));
}

Task<> PropFlyController::FlyToLevelKey(Vec3 startPos, float time, Callback<> complete) {
  const AssetRef<Sprite> key = co_await EnumToResUtil::GetPropIcon(PropType::TreasureChestKey);
  co_await FlyIcon(key, startPos, levelKeyTransform, time, complete);
}

Task<> PropFlyController::LotsOfCoinToCoinIcon(Callback<> complete) {
  return LotsOfCoinMove(StartPosition(), Following(coinTransform), std::move(complete));
}

Task<> PropFlyController::LotsOfCoinToPiggyBankBtn(Callback<> complete) {
  return LotsOfCoinMove(StartPosition(), Following(piggyBankTransform), std::move(complete));
}

Task<> PropFlyController::LotsOfCoinMove(Vec3 startPos, Target endPosFunc, Callback<> complete) {
  const AssetRef<Sprite> sprite = co_await EnumToResUtil::GetPropIcon(PropType::Coin);
  for (int coin = 0; coin < kSprayCoins; ++coin) {
    // All ten coins get the same callback, so it must bear being run more than once.
    FlyCoin(sprite, startPos, endPosFunc, complete);
    co_await NextPhysicsStep();
  }
  // Counted from the last launch. It is a fixed wait and does not follow the coins to their
  // landing.
  co_await Seconds(kSprayTailSeconds);
}

Task<> PropFlyController::FlyIcon(AssetRef<Sprite> sprite, Vec3 startPos, Handle<SceneObject> target,
                                  float time, Callback<> complete) {
  const Handle<PropFlyMono> icon = ShowIcon(sprite, startPos);
  // A single icon grows to full size before it leaves, and the target's position is read after
  // that.
  co_await Tween::Scale(&icon->Node(), 1, kAppearSeconds);
  co_await icon->MoveParabola(startPos, target->Position(), time, complete);
}

Task<> PropFlyController::FlyCoin(AssetRef<Sprite> sprite, Vec3 startPos, Target endPosFunc,
                                  Callback<> complete) {
  const Handle<PropFlyMono> coin = ShowIcon(sprite, startPos);
  // Not awaited: the coin grows for 0.2 s while it spreads out for 0.4 s.
  Tween::Scale(&coin->Node(), 1, kAppearSeconds);
  co_await Tween::Move(&coin->Node(), GetPositionInCircle(startPos, kSprayRadius), kSpreadSeconds);
  // The flight is not awaited either, so FlyCoin ends as the coin leaves the spray.
  coin->MoveParabola(coin->Node().Position(), endPosFunc(), kCoinFlightTime, complete);
}

Vec3 PropFlyController::GetPositionInCircle(Vec3 center, float radius) {
  const Vec2 direction = UnitVector(static_cast<float>(Random::Range(0, 360)));
  // Direction and distance are drawn separately, which gathers the coins towards the centre; the
  // depth is kept.
  return center + Vec3(direction * Random::Range(0.0f, radius), 0);
}

PropFlyMono* PropFlyController::ShowIcon(AssetRef<Sprite> sprite, Vec3 position) {
  PropFlyMono* icon = GetPropFlyMono();
  icon->Init(std::move(sprite));
  icon->Node().SetPosition(position);
  // Callers tween the scale up to 1, so the icon has to start from nothing before it becomes
  // visible.
  icon->Node().SetLocalScale(0);
  icon->Node().SetActive(true);
  return icon;
}

PropFlyMono* PropFlyController::GetPropFlyMono() {
  // A new icon goes through the pool as well, which switches it off and keeps one path for taking
  // icons. The pool thus grows to the largest number in flight at once.
  if (m_IdleIcons.empty()) RecyclePropFlyMono(iconTemplate->Instantiate<PropFlyMono>(&Node()));
  PropFlyMono* icon = m_IdleIcons.front();
  m_IdleIcons.pop_front();
  return icon;
}

void PropFlyController::RecyclePropFlyMono(PropFlyMono* icon) {
  // An icon may be returned once per flight; queued twice, it would be handed to two flights.
  m_IdleIcons.emplace_back(icon);
  icon->Node().SetActive(false);
}

}  // namespace orvane
