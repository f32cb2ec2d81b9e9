/*
 * Holds the component macro for a popup that adds nothing to its base.
 */
#include "platform/start/AgeTipForm.h"

namespace orvane {

ORVANE_COMPONENT(AgeTipForm);

}  // namespace orvane
