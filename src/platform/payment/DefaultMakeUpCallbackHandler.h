#pragma once

#include <string>
#include <vector>

#include "host/tasks/Task.h"

namespace orvane {

// Re-delivers orders that were paid and whose goods never arrived. It keeps no state: an id that the channel
// sends twice is delivered twice.
class DefaultMakeUpCallbackHandler {
 public:
  // For an order that the channel pushes, which may come before the save has loaded and then waits for it.
  static Task<> OnOrderPushed(std::string productId);

  // Whether the goods were delivered.
  static bool HandleMakeUpCallback(const std::string& productId, bool showTips);
  static bool HandleMakeUpCallbackSilent(const std::string& productId) {
    return HandleMakeUpCallback(productId, false);
  }
  // How many were delivered.
  static int HandleBatchMakeUpCallback(const std::vector<std::string>& productIds, bool showTips);

  static bool ValidateProduct(const std::string& productId);
};

}  // namespace orvane
