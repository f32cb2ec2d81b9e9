#pragma once

#include "framework/pool/ObjectPoolBase.h"

namespace orvane {

// A pooled object of the battle. Whatever it had under way ends when it goes back to its pool.
class BattleObject : public ObjectPoolBase {
 public:
  void Hide() final;

 protected:
  void OnHide(const UserData& info) override;
};

}  // namespace orvane
