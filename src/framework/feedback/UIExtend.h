#pragma once

#include <string>

#include "host/core/Callback.h"

namespace orvane::UIExtend {

// Shows a toast, and runs `closeAction` when it has gone. While one shows, another is dropped, action and
// all.
void ShowTips(std::string message, Callback<> closeAction = nullptr);

}  // namespace orvane::UIExtend
