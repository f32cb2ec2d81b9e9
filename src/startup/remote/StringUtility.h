#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace orvane {

class StringUtility {
 public:
  // Fills in "{0}", "{1}" and so on. An empty format throws std::invalid_argument.
  template <class... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    return Fill(format, fmt::make_format_args(args...));
  }
  static std::string Format(std::string_view format, const std::vector<std::string>& args);

  // The address of a built-in file, from its path.
  static std::string ConvertToWWWPath(std::string path);

 private:
  static std::string Fill(std::string_view format, fmt::format_args args);
};

}  // namespace orvane
