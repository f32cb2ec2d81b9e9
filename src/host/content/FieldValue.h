#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

class SceneObject;

// Content that is missing or malformed. The message names the asset and the field.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Finds the objects that a template's fields name.
class ObjectScope {
 public:
  virtual SceneObject& FindObject(const class FieldValue& reference) const = 0;

 protected:
  ~ObjectScope() = default;
};

// A view of a value in a JSON asset that knows where it stands, so that a wrong one can be reported by name.
// It must not outlive the JSON. Every accessor throws ContentError on a value of the wrong kind.
class FieldValue {
 public:
  using Json = nlohmann::ordered_json;

  FieldValue(const Json& json, std::string place, const ObjectScope* scope = nullptr)
      : m_Json(&json), m_Place(std::move(place)), m_Scope(scope) {}

  // Comments are allowed.
  static Json Parse(std::string_view text, std::string_view place);

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsObject() const;

  bool AsBool() const;
  double AsNumber() const;
  int64_t AsInteger() const;
  const std::string& AsString() const;
  // The index of this string among `names`.
  int AsOneOf(std::span<const std::string_view> names) const;
  SceneObject& AsSceneObject() const;
  // Any type with a FieldReader; include Fields.h.
  template <class T>
  T As() const;

  std::vector<FieldValue> Items() const;
  std::vector<std::string_view> Keys() const;
  std::optional<FieldValue> Find(std::string_view key) const;
  FieldValue operator[](std::string_view key) const;

  const Json& Raw() const { return *m_Json; }
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  const Json* m_Json;
  std::string m_Place;
  const ObjectScope* m_Scope;
};

}  // namespace orvane
