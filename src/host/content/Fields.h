#pragma once

#include <functional>
#include <utility>

#include "host/content/FieldValue.h"
#include "host/core/Math.h"
#include "host/scene/Component.h"

namespace orvane {

// How a field of type T is read: `static void Read(const FieldValue&, T&)`. A type that can lead to scene
// objects also has `static Object* Follow(T&, std::string_view path)`. Specialise it for a new kind of value.
template <class T>
struct FieldReader;

// What a class names its fields to, once, for every purpose:
//   void DeclareFields(Fields& fields) override {
//     fields.Required("startButton", startButton);
//     fields.Optional("speed", m_Speed);
//   }
class Fields {
 public:
  using Declaration = std::function<void(Fields&)>;

  // A field with its type erased.
  struct Slot {
    void* field;
    void (*read)(const FieldValue&, void*);
    Object* (*follow)(void*, std::string_view);
  };

  template <class T>
  void Required(std::string_view name, T& field) {
    Declare(name, SlotOf(field), true);
  }
  template <class T>
  void Optional(std::string_view name, T& field) {
    Declare(name, SlotOf(field), false);
  }

  // Sets the fields from a JSON object; a missing, unknown or ill-typed one throws ContentError.
  static void Read(const FieldValue& object, const Declaration& declare);

  // The object at the end of a path of fields such as ".signPlate.signItems[0].signBtn"; null when it leads
  // nowhere. From a scene object the path goes on through any of its components.
  static Object* Follow(Object* start, std::string_view path);
  static Object* Follow(const Declaration& declare, std::string_view path);

 protected:
  ~Fields() = default;

 private:
  virtual void Declare(std::string_view name, const Slot& slot, bool isRequired) = 0;

  template <class T>
  static Slot SlotOf(T& field) {
    return {
        &field,
        [](const FieldValue& value, void* target) { FieldReader<T>::Read(value, *static_cast<T*>(target)); },
        [](void* target, std::string_view path) { return FollowField(*static_cast<T*>(target), path); }};
  }

  template <class T>
  static Object* FollowField([[maybe_unused]] T& field, [[maybe_unused]] std::string_view path) {
    if constexpr (requires { FieldReader<T>::Follow(field, path); }) {
      return FieldReader<T>::Follow(field, path);
    } else {
      return nullptr;
    }
  }

  template <class T>
  friend struct FieldReader;
};

template <class T>
T FieldValue::As() const {
  T result{};
  FieldReader<T>::Read(*this, result);
  return result;
}

template <class T>
concept HasFields = requires(T& object, Fields& fields) { object.DeclareFields(fields); };

template <class T>
  requires std::is_arithmetic_v<T>
struct FieldReader<T> {
  static void Read(const FieldValue& value, T& field) {
    if constexpr (std::is_same_v<T, bool>) {
      field = value.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
      if (!std::in_range<T>(value.AsInteger())) value.Fail("the number is out of range");
      field = static_cast<T>(value.AsInteger());
    } else {
      field = static_cast<T>(value.AsNumber());
    }
  }
};

// An enumeration is written as its number or, when it counts from 0 and has a function
// `constexpr auto FieldNames(E)` beside it that returns an array of string_view, as its name.
template <class T>
  requires std::is_enum_v<T>
struct FieldReader<T> {
  static void Read(const FieldValue& value, T& field) {
    if constexpr (requires { FieldNames(field); }) {
      field = static_cast<T>(value.AsOneOf(FieldNames(field)));
    } else {
      field = static_cast<T>(value.As<std::underlying_type_t<T>>());
    }
  }
};

template <>
struct FieldReader<std::string> {
  static void Read(const FieldValue& value, std::string& field) { field = value.AsString(); }
};

// A list of numbers, or one number for all. The z of a Vec3 may be left out.
template <int N>
struct FieldReader<glm::vec<N, float>> {
  static void Read(const FieldValue& value, glm::vec<N, float>& field) {
    field = glm::vec<N, float>(value.IsNumber() ? value.As<float>() : 0.0f);
    if (value.IsNumber()) return;
    const std::vector<FieldValue> items = value.Items();
    const int count = static_cast<int>(items.size());
    const bool leavesOutZ = N == 3 && count == 2;
    if (count != N && !leavesOutZ) value.Fail("expected " + std::to_string(N) + " numbers");
    for (int i = 0; i < count; ++i) field[i] = items[i].As<float>();
  }
};

// "#RRGGBB" or "#RRGGBBAA".
template <>
struct FieldReader<Color> {
  static void Read(const FieldValue& value, Color& field);
};

template <class T>
struct FieldReader<std::optional<T>> {
  static void Read(const FieldValue& value, std::optional<T>& field) {
    field.reset();
    if (!value.IsNull()) FieldReader<T>::Read(value, field.emplace());
  }
};

// Takes a leading "[index]" off the path.
std::optional<size_t> TakeFieldIndex(std::string_view& path);

template <class T>
struct FieldReader<std::vector<T>> {
  static void Read(const FieldValue& value, std::vector<T>& field) {
    field.clear();
    for (const FieldValue& item : value.Items()) field.push_back(item.As<T>());
  }
  static Object* Follow(std::vector<T>& field, std::string_view path) {
    const std::optional<size_t> index = TakeFieldIndex(path);
    return index && *index < field.size() ? Fields::FollowField(field[*index], path) : nullptr;
  }
};

template <HasFields T>
struct FieldReader<T> {
  static void Read(const FieldValue& value, T& field) {
    Fields::Read(value, [&field](Fields& fields) { field.DeclareFields(fields); });
  }
  static Object* Follow(T& field, std::string_view path) {
    return Fields::Follow([&field](Fields& fields) { field.DeclareFields(fields); }, path);
  }
};

// The name of an object of the same template, standing for that object or for its component of type T.
template <class T>
struct FieldReader<Handle<T>> {
  static void Read(const FieldValue& value, Handle<T>& field) {
    SceneObject& object = value.AsSceneObject();
    if constexpr (std::is_same_v<T, SceneObject>) {
      field = &object;
    } else {
      field = object.Get<T>();
      if (!field) value.Fail("'" + object.Name() + "' has no " + std::string(TypeName<T>()));
    }
  }
  static Object* Follow(Handle<T>& field, std::string_view path) {
    return Fields::Follow(Object::Find(field.Id()), path);
  }
};

}  // namespace orvane
