#pragma once

#include <string>

#include "host/core/Callback.h"

namespace orvane::UIExtend {

// Shows a toast, and runs `closeAction` when it has gone. While one shows, the next waits for it, so that
// each is seen in turn.
void ShowTips(std::string message, Callback<> closeAction = nullptr);
// Shows the next toast that waits; TipsForm calls it as it closes.
void ShowWaitingTips();

}  // namespace orvane::UIExtend
