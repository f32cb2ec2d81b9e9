#pragma once

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// How every program reads its arguments: "--name VALUE" and "--flag" options in any order, then the
// operands. "-h" or "--help" anywhere prints the usage and ends the program with 0; a usage error is printed
// with the usage, names the option, and ends it with 2.
class CommandLine {
 public:
  // Thrown by the readers of values; the text starts with the option.
  struct UsageError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
  };

  struct Option {
    std::string name;
    // Takes the value. Empty for a flag, which calls `set` instead.
    std::function<void(std::string_view value)> read;
    std::function<void()> set;
  };

  CommandLine(std::string program, std::string usage)
      : m_Program(std::move(program)), m_Usage(std::move(usage)) {}

  CommandLine& Value(std::string name, std::function<void(std::string_view)> read) {
    m_Options.push_back({std::move(name), std::move(read), {}});
    return *this;
  }
  CommandLine& Flag(std::string name, std::function<void()> set) {
    m_Options.push_back({std::move(name), {}, std::move(set)});
    return *this;
  }
  // What the operands are called when there are too few or too many, such as "a script".
  CommandLine& Operands(size_t least, size_t most, std::string called) {
    m_LeastOperands = least;
    m_MostOperands = most;
    m_OperandsCalled = std::move(called);
    return *this;
  }

  // The operands, or the code to end the program with now.
  struct Outcome {
    std::vector<std::string> operands;
    int exitCode = -1;  // -1 to go on
  };
  Outcome Read(std::span<char* const> words) const {
    for (const std::string_view word : words) {
      if (word == "-h" || word == "--help") {
        fmt::print(stdout, "{}", m_Usage);
        return {.exitCode = 0};
      }
    }
    try {
      return {ReadOperands(words)};
    } catch (const UsageError& error) {
      return {.exitCode = Refuse(error.what())};
    }
  }
  Outcome Read(int argc, char** argv) const { return Read(std::span<char* const>(argv + 1, argc - 1)); }

  // Prints a usage error found after reading, and gives the code to end with.
  int Refuse(std::string_view why) const {
    fmt::print(stderr, "{}: {}\n{}", m_Program, why, m_Usage);
    return 2;
  }

  // A whole number in the range, for the option named.
  template <class T>
  static T WholeNumber(std::string_view option, std::string_view value, T least = 0,
                       T most = std::numeric_limits<T>::max()) {
    T number{};
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc() || end != value.data() + value.size() || number < least || number > most) {
      throw UsageError(
          most == std::numeric_limits<T>::max()
              ? fmt::format("{} {}: not a whole number from {}", option, value, least)
              : fmt::format("{} {}: not a whole number from {} to {}", option, value, least, most));
    }
    return number;
  }

  // The value when it is one of the choices.
  static std::string_view OneOf(std::string_view option, std::string_view value,
                                std::initializer_list<std::string_view> choices) {
    for (const std::string_view choice : choices) {
      if (value == choice) return value;
    }
    throw UsageError(
        choices.size() == 2
            ? fmt::format("{} {}: neither {} nor {}", option, value, *choices.begin(), *(choices.begin() + 1))
            : fmt::format("{} {}: not one of {}", option, value, fmt::join(choices, ", ")));
  }

 private:
  const Option* Find(std::string_view name) const {
    for (const Option& option : m_Options) {
      if (option.name == name) return &option;
    }
    return nullptr;
  }

  // A lone "-" is an operand, the standard input.
  static bool IsOption(std::string_view word) { return word.size() > 1 && word.starts_with('-'); }

  std::vector<std::string> ReadOperands(std::span<char* const> words) const {
    std::vector<std::string> operands;
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string_view word = words[i];
      if (!IsOption(word)) {
        operands.emplace_back(word);
        continue;
      }
      const Option* option = Find(word);
      if (!option) throw UsageError(fmt::format("there is no option {}", word));
      if (!option->read) {
        option->set();
      } else if (i + 1 < words.size()) {
        option->read(words[++i]);
      } else {
        throw UsageError(fmt::format("{} has no value", word));
      }
    }
    if (operands.size() < m_LeastOperands) throw UsageError(m_OperandsCalled + " is missing");
    if (operands.size() > m_MostOperands) {
      const std::string& extra = operands[m_MostOperands];
      throw UsageError(m_MostOperands == 0
                           ? fmt::format("{}: not an option", extra)
                           : fmt::format("{}: {} was given already", extra, m_OperandsCalled));
    }
    return operands;
  }

  std::string m_Program;
  std::string m_Usage;
  std::vector<Option> m_Options;
  size_t m_LeastOperands = 0;
  size_t m_MostOperands = 0;
  std::string m_OperandsCalled = "an operand";
};

}  // namespace orvane
