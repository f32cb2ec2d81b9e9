#pragma once

#include "framework/ui/GuiForm.h"

namespace orvane {

// Blocks the screen while a login or a payment waits for the platform. It belongs in `UIGroup::TopMost`.
class WaitForm : public GuiForm {};

}  // namespace orvane
