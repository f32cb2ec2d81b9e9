#pragma once

#include "framework/ui/PopUpBase.h"

namespace orvane {

// The age rating; all of it is in its template.
class AgeTipForm : public PopUpBase {};

}  // namespace orvane
