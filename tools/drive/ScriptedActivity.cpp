/*
 * Prints the game's calls to the activity into the driver's log and lets a script send replies
 * with `answer`.
 */
#include "drive/ScriptedActivity.h"

#include <fmt/format.h>

#include "drive/Driver.h"
#include "host/engine/Application.h"

namespace orvane {
namespace {

const DriveCommand kAnswer("answer", [](Driver& driver, DriveArguments& arguments) {
  // The driver creates the activity for that channel alone.
  if (!HostActivity::Find()) throw DriveError("only --channel android has an activity");
  const std::string receiver = arguments.Word();
  if (!HostActivity::Answer(receiver, arguments.Rest())) throw DriveError("there is no such receiver");
  driver.RunFrames(1);
});

}  // namespace

void ScriptedActivity::Call(std::string_view method, const std::vector<Argument>& arguments) {
  std::vector<std::string> texts;
  for (const Argument& argument : arguments) {
    const auto* text = std::get_if<std::string>(&argument);
    // Strings are quoted to tell them from numbers: "a" and 3 print as ("a", 3).
    texts.push_back(text ? '"' + *text + '"' : std::to_string(std::get<int>(argument)));
  }
  m_Driver.Print(fmt::format("activity: {}({})", method, fmt::join(texts, ", ")));
  // The one call that also acts, since the game expects to be closed by it.
  if (method == "quitGame") Application::Quit();
}

}  // namespace orvane
