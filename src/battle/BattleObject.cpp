/*
 * Sends an object back through the pool component, and on hiding cancels its tasks and kills its
 * node's tweens, so that neither acts on it after it is handed out again. An override of OnHide
 * has to call this one.
 */
#include "battle/BattleObject.h"

#include "framework/GameEntry.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "host/tween/Tween.h"

namespace orvane {

void BattleObject::Hide() { GameEntry::ObjectPool().Unspawn(this); }

void BattleObject::OnHide(const UserData&) {
  CancelTasks();
  Tween::KillAll(&Node());
}

}  // namespace orvane
