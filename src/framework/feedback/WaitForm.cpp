/*
 * Holds only the component macro; `WaitForm` inherits all its behaviour from `GuiForm`.
 */
#include "framework/feedback/WaitForm.h"

namespace orvane {

ORVANE_COMPONENT(WaitForm);

}  // namespace orvane
