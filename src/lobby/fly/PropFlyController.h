#pragma once

#include <deque>

#include "config/Enums.h"
#include "framework/core/Singleton.h"
#include "host/content/Template.h"
#include "lobby/fly/PropFlyMono.h"

namespace orvane {

// Flies reward icons to the bars, in front of every form. It lives for the run, and so its flights outlast
// the form that began them. Positions are the world's.
class PropFlyController : public MonoSingleton<PropFlyController> {
 public:
  using Target = std::function<Vec3()>;

  struct Departure {
    PropType type;
    Vec3 position;
  };

  void DeclareFields(Fields& fields) override;

  Vec3 StartPosition() const { return startTransform->Position(); }
  Vec3 LevelKeyPosition() const { return levelKeyTransform->Position(); }
  // The energy bar for energy, the coin bar for all else.
  Vec3 BarPosition(PropType type) const;

  // Flies a reward that has been granted, and has its bar show the new amount when it lands.
  Task<> FlyAward(PropType type, Vec3 startPos, float time);
  // The same for several, one setting off in each physics step.
  Task<> FlyAwards(std::vector<Departure> departures, float time);

  // Coins fly as a spray, which runs `complete` for each coin and ignores `time`; all else as one icon.
  Task<> PropFlyCommon(PropType type, Vec3 startPos, float time, Callback<> complete = nullptr);
  Task<> FlyToEnergy(AssetRef<Sprite> sprite, Vec3 startPos, float time, Callback<> complete = nullptr);
  Task<> FlyToProp(AssetRef<Sprite> sprite, Vec3 startPos, float time, Callback<> complete = nullptr);
  Task<> FlyToLevelKey(Vec3 startPos, float time, Callback<> complete = nullptr);
  Task<> LotsOfCoinToCoinIcon(Callback<> complete = nullptr);
  Task<> LotsOfCoinToPiggyBankBtn(Callback<> complete = nullptr);
  Task<> LotsOfCoinMove(Vec3 startPos, Target endPosFunc, Callback<> complete = nullptr);

  static Vec3 GetPositionInCircle(Vec3 center, float radius);

  // An idle icon, hidden.
  PropFlyMono* GetPropFlyMono();
  void RecyclePropFlyMono(PropFlyMono* icon);

 private:
  PropFlyMono* ShowIcon(AssetRef<Sprite> sprite, Vec3 position);
  Task<> FlyIcon(AssetRef<Sprite> sprite, Vec3 startPos, Handle<SceneObject> target, float time,
                 Callback<> complete);
  Task<> FlyCoin(AssetRef<Sprite> sprite, Vec3 startPos, Target endPosFunc, Callback<> complete);

  Handle<SceneObject> coinTransform;
  Handle<SceneObject> energyTransform;
  Handle<SceneObject> startTransform;
  Handle<SceneObject> levelKeyTransform;
  Handle<SceneObject> piggyBankTransform;
  AssetRef<Template> iconTemplate;
  std::deque<Handle<PropFlyMono>> m_IdleIcons;
};

}  // namespace orvane
