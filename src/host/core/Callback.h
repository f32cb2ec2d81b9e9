#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "host/core/Object.h"

namespace orvane {

// A stored call that ends with its owner: once the owner is destroyed, calling it does nothing.
//   Callback<bool>(this, &Shop::OnPaid)      Callback<>(this, [this] { Refresh(); })
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class F>
  Callback(Owner* owner, F function) : m_Owner(owner->Id()) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      m_Function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
    } else {
      m_Function = std::move(function);
    }
  }

  // For a function that refers to nothing mortal.
  static Callback Unowned(std::function<void(Args...)> function) {
    Callback callback;
    callback.m_Function = std::move(function);
    return callback;
  }

  // The same call, made at most once by the result and all its copies.
  Callback Once() const {
    return Unowned([call = std::make_shared<Callback>(*this)](Args... args) {
      std::exchange(*call, nullptr)(std::forward<Args>(args)...);
    });
  }

  explicit operator bool() const { return m_Function && (!m_Owner || Object::Find(*m_Owner)); }
  bool IsOwnedBy(const Object* owner) const { return m_Owner == owner->Id(); }

  void operator()(Args... args) const {
    if (*this) m_Function(std::forward<Args>(args)...);
  }

 private:
  std::optional<ObjectId> m_Owner;
  std::function<void(Args...)> m_Function;
};

}  // namespace orvane
