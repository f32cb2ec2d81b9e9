#pragma once

#include <string_view>

#include "host/core/TypeName.h"

namespace orvane {

[[noreturn]] void ThrowServiceError(std::string_view typeName, std::string_view problem);

// Base of the host's one-of-a-kind facilities. The engine (or a test) owns each as a plain member; while it
// lives, T::Get() reaches it from anywhere.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T* Find() { return static_cast<T*>(s_Current); }
  static T& Get() {
    if (!s_Current) ThrowServiceError(TypeName<T>(), "is not running");
    return *Find();
  }

 protected:
  Service() {
    if (s_Current) ThrowServiceError(TypeName<T>(), "is already running");
    s_Current = this;
  }
  ~Service() { s_Current = nullptr; }

 private:
  static inline Service* s_Current = nullptr;
};

}  // namespace orvane
