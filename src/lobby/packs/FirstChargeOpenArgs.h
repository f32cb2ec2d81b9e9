#pragma once

#include "config/Enums.h"

namespace orvane {

// Opens FirstChargeForm or TodayGiftForm.
struct FirstChargeOpenArgs {
  bool IsExpireBuy = false;  // The form announces an offer that has just ended.
  orvane::GiftPackLimitType GiftPackLimitType{};
};

}  // namespace orvane
