/*
 * Converts between JSON text and classes that list their members through a static DescribeFields.
 * Reading and writing both recurse through overloads for optionals, lists and plain values, and a
 * described class calls back for each of its fields. A value of the wrong kind ends the whole read
 * with one fixed error.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace orvane {

// The JSON bodies of the outside services, as classes that describe their fields. A missing or null member
// keeps its default.
class WireJson {
  using Json = nlohmann::ordered_json;

 public:
  // What it throws never quotes the text, which may hold a token.
  template <class T>
  static T Parse(std::string_view text) {
    T value{};
    // With exceptions off, bad syntax yields a discarded value, which is of no expected type and
    // so fails in Require like any other mismatch.
    Read(Json::parse(text, nullptr, false), value);
    return value;
  }

  static std::string Print(const auto& value) {
    // Invalid UTF-8 in a string is replaced; the default handler would throw.
    return Write(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  // A nested object that the reply must hold.
  template <class T>
  static const T& Required(const std::optional<T>& member) {
    Require(member.has_value());
    return *member;
  }

 private:
  static void Require(bool condition) {
    if (!condition) throw std::runtime_error("the text is not the expected JSON");
  }

  template <class T>
  static void Read(const Json& node, std::optional<T>& value) {
    // A null member never gets here, as the field loop skips it. A null inside a list does, and
    // fails.
    Read(node, value.emplace());
  }

  template <class T>
  static void Read(const Json& node, std::vector<T>& list) {
    Require(node.is_array());
    for (const Json& item : node) Read(item, list.emplace_back());
  }

  template <class T>
  static void Read(const Json& node, T& value) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
      // The types must match exactly: a bool takes neither 1 nor "true".
      Require(node.type() == Json(value).type());
      node.get_to(value);
    } else if constexpr (std::is_integral_v<T>) {
      // The range is checked before the conversion, which would otherwise wrap silently. For a
      // 32-bit int, 3000000000 fails; for an unsigned type, -1 does; 1.0 fails for both, being a
      // float.
      Require(node.is_number_unsigned()
                  ? std::in_range<T>(node.get<std::uint64_t>())
                  : node.is_number_integer() && std::in_range<T>(node.get<std::int64_t>()));
      node.get_to(value);
    } else {
      Require(node.is_object());
      T::DescribeFields([&](const char* key, auto field) {
        const auto found = node.find(key);
        if (found != node.end() && !found->is_null()) Read(*found, value.*field);
      });
    }
  }

  template <class T>
  static Json Write(const std::optional<T>& value) {
    // An empty optional is written as null; its key is not left out.
    return value ? Write(*value) : Json();
  }

  template <class T>
  static Json Write(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& item : list) array.push_back(Write(item));
    return array;
  }

  template <class T>
  static Json Write(const T& value) {
    if constexpr (std::is_constructible_v<Json, T>) {
      return value;
    } else {
      Json object = Json::object();
      T::DescribeFields([&](const char* key, auto field) { object[key] = Write(value.*field); });
      return object;
    }
  }
};

}  // namespace orvane
