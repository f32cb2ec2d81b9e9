/*
 * Sizes and places a blast, switches its collider on for a moment, and then hides the entity.
 */
#include "battle/props/VaryBallBomb.h"

#include "host/content/Fields.h"
#include "host/physics/Collider.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalLevelUpData.h"

namespace orvane {

ORVANE_COMPONENT(VaryBallBomb);

void VaryBallBomb::DeclareFields(Fields& fields) {
  fields.Required("bombCollider2D", bombCollider2D);
  fields.Required("effect", effect);
}

void VaryBallBomb::OnShow(const UserData& info) {
  const float radius = UserDataManager::LocalData<LocalLevelUpData>().GetVaryBallValue(VaryBallType::Bomb);
  bombCollider2D->Node().SetActive(false);
  bombCollider2D->SetRadius(radius);
  // One value sets both the collider's radius and the drawing's scale, so what is seen matches
  // what is hit.
  effect->SetLocalScale(radius);
  Node().SetPosition(info.As<VaryBallBombArgs>().Pos);
  Explode();
}

Task<> VaryBallBomb::Explode() {
  // The collider is on from 0.1 to 0.2 s; the entity stays until 0.7 s.
  co_await Seconds(0.1f);
  bombCollider2D->Node().SetActive(true);
  co_await Seconds(0.1f);
  bombCollider2D->Node().SetActive(false);
  co_await Seconds(0.5f);
  Hide();
}

}  // namespace orvane
