#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

#include "app/Launch.h"
#include "drive/Driver.h"
#include "drive/PackageCheck.h"
#include "host/device/FolderLock.h"
#include "host/device/SaveFolder.h"

namespace {

constexpr const char* kUsage =
    "usage: orvane-drive [--saves DIR] [--seed N] [--now 2026-01-05T10:00:00] [--channel default|android]\n"
    "                    [--editor] [--size 720x1600] [--set KEY=VALUE]... [--bare] [--replacements N]\n"
    "                    SCRIPT|-\n"
    "       orvane-drive --check-package FOLDER\n"
    "Runs the game headless on a virtual clock, one script command a line; see docs/driving.md.\n";

// For crash tests: the game ends as if killed just before its Nth file replacement in the save folder.
int s_ExitBeforeReplacement = -1;

struct UsageError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

template <class T>
T WholeNumber(std::string_view name, const std::string& value) {
  T number{};
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || *end || number < 0)
    throw UsageError(fmt::format("{} {}: not a whole number from 0", name, value));
  return number;
}

void SetOption(orvane::Driver::Options& options, std::string_view name, const std::string& value) {
  if (name == "--saves") {
    options.saves = value;
  } else if (name == "--now") {
    options.now = value;
  } else if (name == "--channel") {
    if (value != "default" && value != "android")
      throw UsageError(fmt::format("--channel {}: neither default nor android", value));
    options.channel = value;
  } else if (name == "--set") {
    const size_t equals = value.find('=');
    if (equals == std::string::npos || equals == 0)
      throw UsageError(fmt::format("--set {}: not KEY=VALUE", value));
    options.settings[value.substr(0, equals)] = value.substr(equals + 1);
  } else if (name == "--replacements") {
    s_ExitBeforeReplacement = WholeNumber<int>(name, value);
  } else if (name == "--seed") {
    options.seed = WholeNumber<uint64_t>(name, value);
  } else if (name == "--size") {
    char rest = 0;
    if (std::sscanf(value.c_str(), "%4dx%4d%c", &options.size.x, &options.size.y, &rest) != 2 ||
        options.size.x <= 0 || options.size.y <= 0)
      throw UsageError(fmt::format("--size {}: not WIDTHxHEIGHT", value));
  } else {
    throw UsageError(fmt::format("there is no option {}", name));
  }
}

orvane::Driver::Options ParseOptions(std::span<char*> words) {
  orvane::Driver::Options options{.echo = &std::cout};
  if (words.empty()) throw UsageError("a script is missing");
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    const std::string_view name = words[i];
    if (name == "--editor") {
      options.editor = true;
    } else if (name == "--bare") {
      options.launch = false;
    } else if (++i + 1 < words.size()) {
      SetOption(options, name, words[i]);
    } else {
      throw UsageError(fmt::format("{} has no value, or the script is missing", name));
    }
  }
  if (std::string_view(words.back()).starts_with("--")) throw UsageError("a script is missing");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> words(argv + 1, argc - 1);
  if (std::ranges::find(words, std::string_view("--help")) != words.end()) {
    std::cout << kUsage;
    return 0;
  }
  if (argc == 3 && std::string_view(argv[1]) == "--check-package") {
    try {
      orvane::CheckPackage(argv[2]);
      std::cout << "The game starts on this package.\n";
      return 0;
    } catch (const std::exception& error) {
      std::cerr << "orvane-drive: " << error.what() << '\n';
      return 1;
    }
  }
  orvane::Driver::Options options;
  try {
    options = ParseOptions(words);
  } catch (const UsageError& error) {
    std::cerr << "orvane-drive: " << error.what() << '\n' << kUsage;
    return 2;
  }

  try {
    const std::string path = words.back();
    std::ifstream file;
    if (std::filesystem::is_directory(path)) throw orvane::DriveError(path + " is a folder, not a script");
    if (path != "-") file.open(path);
    std::istream& script = path == "-" ? std::cin : file;
    if (!script) throw orvane::DriveError("cannot read " + path);
    if (s_ExitBeforeReplacement > 0) orvane::SaveFolder::ExitBeforeReplacement(s_ExitBeforeReplacement);
    {
      orvane::Driver driver(options);
      for (std::string line; std::getline(script, line);) driver.Run(line);
    }
    if (s_ExitBeforeReplacement >= 0)
      std::cout << "replacements: " << orvane::SaveFolder::Replacements() << '\n';
    return 0;
  } catch (const orvane::FolderInUse& error) {
    std::cerr << "orvane-drive: " << orvane::TextOf(error) << '\n';
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "orvane-drive: " << error.what() << '\n';
    return 1;
  }
}
