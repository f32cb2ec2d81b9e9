/*
 * Turns parsed JSON into typed rows by recursion: Deserialize makes a blank value, and the Read
 * overload for its type checks the node and fills it, going through ReadAt for each list element
 * or described field. A mismatch throws TableFormatError, which gathers its path on the way out.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/MapTable.h"

namespace orvane {

// A table file holds a value of the wrong kind, or lacks a required one.
struct TableFormatError : std::runtime_error {
  explicit TableFormatError(const std::string& message = "") : std::runtime_error(message) {}

  std::string where;  // The value's place in its file, such as "[3].style.Price".
};

// Builds tables, rows and records from JSON, by the fields that they describe.
class TableReader {
  using Json = nlohmann::json;

 public:
  template <class Row>
  static void ReadTable(const Json& root, std::unique_ptr<const MapTable<Row>>& table) {
    table = std::make_unique<const MapTable<Row>>(Deserialize<std::vector<Row>>(root));
  }

  // A MapTable pointer fits this overload too, but the one above is more specialized and wins, so
  // the target's type alone picks the mode.
  template <class Row>
  static void ReadTable(const Json& root, std::unique_ptr<const Row>& oneRowTable) {
    if (root.size() != 1) throw TableFormatError("table mode=one, but size != 1");
    oneRowTable = std::make_unique<const Row>(std::move(Deserialize<std::vector<Row>>(root).front()));
  }

  template <class T>
  static T Deserialize(const Json& node) {
    T value{};
    Read(node, value);
    return value;
  }

 private:
  static void Require(bool condition) {
    if (!condition) throw TableFormatError();
  }

  static void ReadAt(const std::string& place, const Json& node, auto& value) {
    try {
      Read(node, value);
    } catch (TableFormatError& error) {
      // The innermost call catches first, so each outer place goes in front: ".Price", then
      // ".style.Price", then "[3].style.Price".
      error.where.insert(0, place);
      throw;
    }
  }

  template <class T>
  static void Read(const Json& node, std::optional<T>& value) {
    if (!node.is_null()) value = Deserialize<T>(node);
  }

  template <class T>
  static void Read(const Json& node, std::vector<T>& list) {
    Require(node.is_array());
    list.resize(node.size());
    for (size_t i = 0; i < list.size(); ++i) ReadAt(fmt::format("[{}]", i), node[i], list[i]);
  }

  template <class T>
  static void Read(const Json& node, T& value) {
    // bool has to come before the arithmetic branch, since it counts as arithmetic and would then
    // demand a number.
    if constexpr (std::is_same_v<T, bool>) {
      Require(node.is_boolean());
      value = node.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      Require(node.is_string());
      value = node.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(Deserialize<std::int32_t>(node));
    } else if constexpr (std::is_arithmetic_v<T>) {
      // The range is checked before narrowing, so 3000000000 for a 32-bit int fails instead of
      // wrapping.
      Require(node.is_number() && node.get<long double>() >= std::numeric_limits<T>::lowest() &&
              node.get<long double>() <= std::numeric_limits<T>::max());
      value = node.get<T>();
    } else {
      Require(node.is_object());
      T::DescribeFields([&](const char* key, auto field) {
        // A missing key is read as null: an optional stays empty, while other types fail their
        // check under that key's name.
        static const Json absent;
        const auto found = node.find(key);
        ReadAt(fmt::format(".{}", key), found == node.end() ? absent : *found, value.*field);
      });
    }
  }
};

}  // namespace orvane
