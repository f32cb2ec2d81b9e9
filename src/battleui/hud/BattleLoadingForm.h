#pragma once

#include "framework/ui/GuiForm.h"

namespace orvane {

// Covers the field while a level is built.
class BattleLoadingForm final : public GuiForm {};

}  // namespace orvane
