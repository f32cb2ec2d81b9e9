/*
 * Keeps the shared UserPropData in a static made on the first call and hands it out by reference,
 * so that what one screen writes the next can read.
 */
#include "battle/UserPropData.h"

#include "host/core/PerRun.h"

namespace orvane {

UserPropData& UserPropData::Get() {
  static PerRun<UserPropData> data;
  return *data;
}

}  // namespace orvane
