#pragma once

#include "host/tasks/Task.h"

// The object pools that exist while the game procedure runs.
namespace orvane::BattlePools {

Task<> Create();
void Release();
// Takes back everything that is handed out, so that nothing of one level is left in the next.
void ReturnAll();

}  // namespace orvane::BattlePools
