/*
 * Declares a pop-up that fills its goal view on opening, clears it on closing and plays a sound of
 * its own.
 */
#pragma once

#include "battleui/goals/LevelGoalView.h"
#include "framework/ui/PopUpBase.h"

namespace orvane {

// Shows the level's goal, then closes itself.
class LevelTargetForm final : public PopUpBase {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void PlayOpenSound() override { SoundExtension::PlaySound(SoundType::Level_goal); }

  LevelGoalView m_Goal;
};

}  // namespace orvane
