#pragma once

#include <string_view>

namespace orvane {

// How a class or an enumeration is called in an object stream.
struct StoredName {
  std::string_view name;
  std::string_view library;
};

}  // namespace orvane
