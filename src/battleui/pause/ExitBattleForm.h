#pragma once

#include "framework/ui/PopUpBase.h"

namespace orvane {

// Asks before the player leaves a level, which forfeits its energy. The left button leaves.
class ExitBattleForm final : public PopUpBase {
 private:
  void OnInit(const UserData& userData) override;
  void OnClickLeftBtn();
};

}  // namespace orvane
