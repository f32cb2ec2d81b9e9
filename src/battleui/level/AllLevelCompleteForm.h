#pragma once

#include "framework/ui/PopUpBase.h"

namespace orvane {

// Congratulates the player on passing the last level.
class AllLevelCompleteForm final : public PopUpBase {
 private:
  void OnInit(const UserData& userData) override;
};

}  // namespace orvane
