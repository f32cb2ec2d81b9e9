#pragma once

#include <any>
#include <string_view>
#include <type_traits>
#include <utility>

#include "host/core/Object.h"

namespace orvane {

// What a caller hands to a form, an entity, a pooled object or a state: nothing, a copy of any value
// (`As<T>()`), or a pointer or handle to an Object, which is kept as a handle (`AsObject<T>()`).
class UserData {
 public:
  UserData() = default;
  UserData(std::nullptr_t) {}
  template <class T>
  UserData(const Handle<T>& object) : m_Value(object.Id()) {}
  template <class T>
  UserData(T value) {
    if constexpr (std::is_convertible_v<T, const Object*>) {
      m_Value = value ? value->Id() : ObjectId{};
    } else {
      m_Value = std::move(value);
    }
  }
  // These would dangle, and are nearly always a group's name in the wrong place.
  UserData(std::string_view) = delete;
  UserData(const char*) = delete;

  bool HasValue() const { return m_Value.has_value(); }

  // Null unless it holds exactly a T.
  template <class T>
  const T* TryAs() const {
    return std::any_cast<T>(&m_Value);
  }
  template <class T>
  const T& As() const {
    const T* value = TryAs<T>();
    if (!value) ThrowMismatch(TypeName<T>());
    return *value;
  }

  // Null when nothing was given or the object has since been destroyed.
  template <class T>
  T* AsObject() const {
    Object* object = HasValue() ? Object::Find(As<ObjectId>()) : nullptr;
    T* typed = dynamic_cast<T*>(object);
    if (object && !typed) ThrowMismatch(TypeName<T>());
    return typed;
  }

 private:
  [[noreturn]] static void ThrowMismatch(std::string_view expected);

  std::any m_Value;
};

}  // namespace orvane
