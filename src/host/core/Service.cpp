/*
 * Builds the std::logic_error for a service that is missing or started twice.
 */
#include "host/core/Service.h"

#include <fmt/core.h>

#include <stdexcept>

namespace orvane {

void ThrowServiceError(std::string_view typeName, std::string_view problem) {
  throw std::logic_error(fmt::format("The {} service {}.", typeName, problem));
}

}  // namespace orvane
