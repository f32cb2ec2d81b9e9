/*
 * Runs a script of commands against the game, or checks a package, as the command line asks. The
 * options are first gathered in Arguments, whose handlers reject bad values while the line is
 * being read. Then main either hands the folder to CheckPackage or builds a Driver from the
 * options and feeds it the script line by line. Failures that arrive as exceptions in either mode
 * end up as one message on stderr and exit code 1.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <stdexcept>

#include "app/Launch.h"
#include "drive/Driver.h"
#include "drive/PackageCheck.h"
#include "host/core/CommandLine.h"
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

using orvane::CommandLine;
using UsageError = CommandLine::UsageError;

// Settings whose values the game reads as a choice; other keys are checked by the driver against the
// package's settings.
void CheckSetting(std::string_view key, std::string_view value) {
  // Carries the key, so that a complaint names the setting and not merely --set. What the checks
  // below return is dropped, as the value is stored as text by the caller.
  const std::string option = fmt::format("--set {}", key);
  if (key == "playMode") {
    CommandLine::OneOf(option, value, {"0", "1", "2"});
  } else if (key == "allowLoopbackHttp") {
    CommandLine::OneOf(option, value, {"0", "1"});
  } else if (key == "productCode") {
    CommandLine::WholeNumber<int>(option, value);
  }
}

void ReadSetting(orvane::Driver::Options& options, std::string_view value) {
  const size_t equals = value.find('=');
  // The key may not be empty but the value may, and only the first equals sign splits: "a=b=c"
  // sets a to "b=c".
  if (equals == std::string::npos || equals == 0)
    throw UsageError(fmt::format("--set {}: not KEY=VALUE", value));
  const std::string key(value.substr(0, equals));
  CheckSetting(key, value.substr(equals + 1));
  // A key given twice keeps its last value.
  options.settings[key] = value.substr(equals + 1);
}

void ReadSize(orvane::Driver::Options& options, std::string_view value) {
  // sscanf needs a terminated string, which a string_view does not promise.
  const std::string text(value);
  char rest = 0;
  // The %c is there to catch leftovers: "720x1600" converts two fields, but "720x1600p" converts
  // three and is refused. Each number is read from at most four characters, so "720x16000" also
  // leaves a rest and fails.
  if (std::sscanf(text.c_str(), "%4dx%4d%c", &options.size.x, &options.size.y, &rest) != 2 ||
      options.size.x <= 0 || options.size.y <= 0)
    throw UsageError(fmt::format("--size {}: not WIDTHxHEIGHT", value));
}

struct Arguments {
  orvane::Driver::Options options{.echo = &std::cout};
  // Empty unless a package check was asked for; main picks its mode by this.
  std::string checkedPackage;

  // The handlers keep a pointer to this object, so it must stay in place for as long as the
  // returned CommandLine is read. Parsing fills the fields here; the line itself hands back only
  // the operands and the exit code.
  CommandLine Line() {
    return std::move(CommandLine("orvane-drive", kUsage)
                         .Value("--saves", [this](std::string_view value) { options.saves = value; })
                         .Value("--now", [this](std::string_view value) { options.now = value; })
                         .Value("--channel",
                                [this](std::string_view value) {
                                  options.channel =
                                      CommandLine::OneOf("--channel", value, {"default", "android"});
                                })
                         .Value("--set", [this](std::string_view value) { ReadSetting(options, value); })
                         .Value("--replacements",
                                [](std::string_view value) {
                                  s_ExitBeforeReplacement =
                                      CommandLine::WholeNumber<int>("--replacements", value);
                                })
                         .Value("--seed",
                                [this](std::string_view value) {
                                  options.seed = CommandLine::WholeNumber<uint64_t>("--seed", value);
                                })
                         .Value("--size", [this](std::string_view value) { ReadSize(options, value); })
                         .Value("--check-package", [this](std::string_view value) { checkedPackage = value; })
                         .Flag("--editor", [this] { options.editor = true; })
                         .Flag("--bare", [this] { options.launch = false; })
                         .Operands(0, 1, "a script"));
  }
};

// Turns the outcome into an exit code: the check reports a bad package by throwing, and returning
// at all means that it passed.
int CheckPackage(const std::string& folder) {
  try {
    orvane::CheckPackage(folder);
    std::cout << "The game starts on this package.\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "orvane-drive: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  CommandLine commandLine = arguments.Line();
  const CommandLine::Outcome read = commandLine.Read(argc, argv);
  // A negative code means that the program should go on; anything else is already the final
  // result.
  if (read.exitCode >= 0) return read.exitCode;
  if (!arguments.checkedPackage.empty()) {
    if (!read.operands.empty()) return commandLine.Refuse("--check-package takes no script");
    return CheckPackage(arguments.checkedPackage);
  }
  if (read.operands.empty()) return commandLine.Refuse("a script is missing");
  const orvane::Driver::Options& options = arguments.options;

  try {
    const std::string& path = read.operands.front();
    std::ifstream file;
    // Asked before opening, because on Linux a folder can open as a stream and then fail on the
    // first read, which would pass for an empty script.
    if (std::filesystem::is_directory(path)) throw orvane::DriveError(path + " is a folder, not a script");
    // With "-" the file stays unopened and the script comes from standard input. The test below
    // covers both, since a failed open leaves the stream in a failed state.
    if (path != "-") file.open(path);
    std::istream& script = path == "-" ? std::cin : file;
    if (!script) throw orvane::DriveError("cannot read " + path);
    // Set before the driver exists, so that replacements made while the game starts count too.
    // With 3 the process ends after two replacements; 0 never ends it and only asks for the total
    // printed below; the default of -1 does neither.
    if (s_ExitBeforeReplacement > 0) orvane::SaveFolder::ExitBeforeReplacement(s_ExitBeforeReplacement);
    {
      // The inner block destroys the driver before the total is printed, so that any replacement
      // made while it shuts down is included.
      orvane::Driver driver(options);
      // A command that throws ends the run, and the lines after it are not read.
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
