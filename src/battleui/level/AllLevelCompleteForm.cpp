/*
 * Lets the left button close the pop-up and leaves the rest to PopUpBase.
 */
#include "battleui/level/AllLevelCompleteForm.h"

namespace orvane {

ORVANE_COMPONENT(AllLevelCompleteForm);

void AllLevelCompleteForm::OnInit(const UserData& userData) {
  PopUpBase::OnInit(userData);
  leftBtn->onClick.Add(this, [this] { Close(); });
}

}  // namespace orvane
