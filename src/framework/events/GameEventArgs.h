#pragma once

#include <string_view>
#include <utility>

#include "host/core/TypeName.h"

namespace orvane {

// The base of every event. An event is a plain value, so a handler that awaits simply takes it by value:
//
//   struct TurnPageEventArgs : GameEventArgs<TurnPageEventArgs> { int PageIndex = 0; };
template <class Self>
struct GameEventArgs {
  static consteval std::string_view EventId() { return TypeName<Self>(); }

  // Takes the fields in order; those left out keep their defaults.
  template <class... Fields>
  static Self Create(Fields&&... fields) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
    return Self{{}, std::forward<Fields>(fields)...};
#pragma GCC diagnostic pop
  }
};

}  // namespace orvane
