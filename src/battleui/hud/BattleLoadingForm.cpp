/*
 * Holds only the component macro, as the form adds nothing to GuiForm.
 */
#include "battleui/hud/BattleLoadingForm.h"

namespace orvane {

ORVANE_COMPONENT(BattleLoadingForm);

}  // namespace orvane
