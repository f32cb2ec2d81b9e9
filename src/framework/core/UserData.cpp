/*
 * Throws the mismatch error out of line, so that UserData.h need not include the exception header.
 */
#include "framework/core/UserData.h"

#include "framework/core/GameCoreException.h"

namespace orvane {

void UserData::ThrowMismatch(std::string_view expected) {
  throw GameCoreException("User data is not of type '{0}'.", expected);
}

}  // namespace orvane
