#pragma once

#include "framework/ui/GuiForm.h"
#include "lobby/rewards/AwardList.h"

namespace orvane {

// Welcomes a new player with the starter reward.
class NewPlayerAwardForm : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnClickGetAwardBtn();

  Handle<Button> getAwardBtn;
  Handle<AwardList> awardRoot;
};

}  // namespace orvane
