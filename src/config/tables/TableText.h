/*
 * Renders a value as one string by recursion: formattable types go straight to fmt, optionals and
 * vectors have their own overloads, and other types are walked through DescribeFields.
 */
#pragma once

#include <fmt/format.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// The text form of rows and records, for diagnostics: "{ id:3,time:1.5,}".
class TableText {
 public:
  template <class T>
  static std::string ToString(const T& value) {
    if constexpr (fmt::is_formattable<T>::value) {
      return fmt::to_string(value);
    } else {
      std::string text = "{ ";
      T::DescribeFields([&](std::string_view key, auto field) {
        text += fmt::format("{}:{},", Label(key), ToString(value.*field));
      });
      return text + "}";
    }
  }

  template <class T>
  static std::string ToString(const std::optional<T>& value) {
    // An empty optional leaves nothing after its colon, as in "times:,".
    return value ? ToString(*value) : "";
  }

  template <class T>
  static std::string ToString(const std::vector<T>& list) {
    std::vector<std::string> texts;
    texts.reserve(list.size());
    for (const T& element : list) texts.push_back(ToString(element));
    return fmt::format("[{}]", fmt::join(texts, ","));
  }

 private:
  // "sign_7_award" gives "sign7Award".
  static std::string Label(std::string_view key) {
    std::string label;
    char previous = 0;
    for (const char letter : key) {
      // An underscore is dropped and raises the next letter; digits pass toupper unchanged.
      // previous starts at 0, so a first letter keeps its case.
      if (letter != '_') label += previous == '_' ? static_cast<char>(std::toupper(letter)) : letter;
      previous = letter;
    }
    return label;
  }
};

}  // namespace orvane
