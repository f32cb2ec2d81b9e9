/*
 * Pairs one node of parsed JSON with the place it was found, so that an accessor can check the
 * kind first and report a mismatch through Fail with that place in front. Stepping into a list or
 * object makes new values that extend the place and carry the scope along, so an error deep down
 * reads like "manifest.files[2].size: expected a whole number".
 */
#include "host/content/FieldValue.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace orvane {

FieldValue::Json FieldValue::Parse(std::string_view text, std::string_view place) {
  constexpr int kMaxDepth = 100;
  // The parser calls this as it goes, so the depth is refused before a tree exists that later
  // walks would recurse through. ContentError is no Json::exception, so it passes the catch below
  // unchanged.
  const auto limitDepth = [place](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw ContentError(fmt::format("{}: is nested too deeply", place));
    return true;
  };
  try {
    return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    throw ContentError(fmt::format("{}: {}", place, error.what()));
  }
}

bool FieldValue::IsNull() const { return m_Json->is_null(); }
bool FieldValue::IsNumber() const { return m_Json->is_number(); }
bool FieldValue::IsString() const { return m_Json->is_string(); }
bool FieldValue::IsList() const { return m_Json->is_array(); }
bool FieldValue::IsObject() const { return m_Json->is_object(); }

bool FieldValue::AsBool() const {
  if (!m_Json->is_boolean()) Fail("expected true or false");
  return m_Json->get<bool>();
}

double FieldValue::AsNumber() const {
  if (!IsNumber()) Fail("expected a number");
  return m_Json->get<double>();
}

int64_t FieldValue::AsInteger() const {
  // Goes by how the number is written: 3.0 is refused though its value is whole.
  if (!m_Json->is_number_integer()) Fail("expected a whole number");
  return m_Json->get<int64_t>();
}

const std::string& FieldValue::AsString() const {
  if (!IsString()) Fail("expected a text");
  // Refers to the string inside the JSON, and is valid only as long as that is.
  return m_Json->get_ref<const std::string&>();
}

int FieldValue::AsOneOf(std::span<const std::string_view> names) const {
  const auto found = std::ranges::find(names, AsString());
  if (found == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

SceneObject& FieldValue::AsSceneObject() const {
  // Only values made with a scope, and those reached from them, can get past this.
  if (!m_Scope) Fail("only a template can refer to an object");
  return m_Scope->FindObject(*this);
}

std::vector<FieldValue> FieldValue::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<FieldValue> items;
  items.reserve(m_Json->size());
  for (const Json& item : *m_Json)
    items.emplace_back(item, fmt::format("{}[{}]", m_Place, items.size()), m_Scope);
  return items;
}

std::vector<std::string_view> FieldValue::Keys() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::string_view> keys;
  for (const auto& member : m_Json->get_ref<const Json::object_t&>()) keys.emplace_back(member.first);
  return keys;
}

std::optional<FieldValue> FieldValue::Find(std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  // A member that is present but null is found, and differs from an absent one.
  for (const auto& [name, value] : m_Json->get_ref<const Json::object_t&>()) {
    if (name == key) return FieldValue(value, m_Place + "." + name, m_Scope);
  }
  return std::nullopt;
}

FieldValue FieldValue::operator[](std::string_view key) const {
  std::optional<FieldValue> member = Find(key);
  if (!member) Fail(fmt::format("the field '{}' is missing", key));
  return *std::move(member);
}

void FieldValue::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", m_Place, problem));
}

}  // namespace orvane
