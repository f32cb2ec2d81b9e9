#pragma once

#include <gmock/gmock.h>

#include <map>

#include "drive/Driver.h"
#include "framework/GameEntry.h"

namespace orvane {

// A test that runs the framework alone: without the game's procedures, and with no bridge filled in.
class FrameworkTest : public testing::Test {
 protected:
  // Adds templates, by address and text, to the built-in package; before anything is started.
  void AddTemplates(const std::map<std::string, std::string>& templates);
  // Instantiates "GameCore" with these procedures, the first as the entrance.
  void Instantiate(const std::vector<std::string>& procedures = {"ProcedureLaunch"});
  // Runs the launch to its end: the tables are loaded and the sound groups exist.
  void Launch();

  // How many lines of the log contain the text.
  int Logged(std::string_view text) const;

  Driver driver{{.launch = false}};
};

}  // namespace orvane
