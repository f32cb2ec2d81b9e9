#pragma once

#include "framework/ui/GuiForm.h"
#include "playerdata/awards/Awards.h"

namespace orvane {

// Opens a chest, grants what is in it and closes itself.
class TreasureChestForm : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  Routine OpenChest(bool isOpenGetAward);

  Handle<SceneObject> treasureChest;
  Awards m_Unopened;  // Earned already, so leaving early must not lose it.
};

}  // namespace orvane
