#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "drive/Driver.h"
#include "drive/PackageCheck.h"
#include "host/device/SaveFolder.h"

namespace {

constexpr const char* kUsage =
    "usage: orvane-drive [--saves DIR] [--seed N] [--now 2026-01-05T10:00:00] [--channel default|android]\n"
    "                    [--editor] [--size 720x1600] [--set KEY=VALUE]... [--bare] [--replacements N]\n"
    "                    SCRIPT|-\n"
    "       orvane-drive --check-package FOLDER\n";

// For crash tests: the game ends as if killed just before its Nth file replacement in the save folder.
int s_ExitBeforeReplacement = -1;

bool SetOption(orvane::Driver::Options& options, std::string_view name, const std::string& value) {
  if (name == "--saves") {
    options.saves = value;
  } else if (name == "--now") {
    options.now = value;
  } else if (name == "--channel") {
    options.channel = value;
    return value == "default" || value == "android";
  } else if (name == "--set") {
    const size_t equals = value.find('=');
    if (equals == std::string::npos) return false;
    options.settings[value.substr(0, equals)] = value.substr(equals + 1);
  } else if (name == "--replacements") {
    const auto [end, error] =
        std::from_chars(value.data(), value.data() + value.size(), s_ExitBeforeReplacement);
    return error == std::errc() && !*end && s_ExitBeforeReplacement >= 0;
  } else if (name == "--seed") {
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), options.seed);
    return error == std::errc() && !*end;
  } else if (name == "--size") {
    return std::sscanf(value.c_str(), "%4dx%4d", &options.size.x, &options.size.y) == 2 &&
           options.size.x > 0 && options.size.y > 0;
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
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
  orvane::Driver::Options options{.echo = &std::cout};
  const int last = argc - 1;
  bool isUnderstood = last > 0 && !std::string_view(argv[last]).starts_with("--");
  for (int i = 1; i < last && isUnderstood; ++i) {
    const std::string_view name = argv[i];
    if (name == "--editor") {
      options.editor = true;
    } else if (name == "--bare") {
      options.launch = false;
    } else {
      ++i;
      isUnderstood = i < last && SetOption(options, name, argv[i]);
    }
  }
  if (!isUnderstood) {
    std::cerr << kUsage;
    return 2;
  }

  try {
    const std::string path = argv[last];
    std::ifstream file;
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
  } catch (const std::exception& error) {
    std::cerr << "orvane-drive: " << error.what() << '\n';
    return 1;
  }
}
