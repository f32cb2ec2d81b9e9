/*
 * Turns the command line into engine options, runs the engine in a window, and turns a failure
 * into a message and an exit code. RunInWindow builds the options before parsing, because the
 * parser's callback writes into them, and makes the engine after it. Hiding the loading screen and
 * proving the content both go through a DynRes looked up below the scene root, and do nothing when
 * there is none.
 */
#include "app/Launch.h"

#include <fmt/core.h>

#include <random>

#include "host/content/Template.h"
#include "host/core/CommandLine.h"
#include "host/core/Console.h"
#include "host/device/FolderLock.h"
#include "host/engine/Engine.h"
#include "host/scene/Scene.h"
#include "host/text/ErrorWindow.h"
#include "playerdata/records/AllRecords.h"
#include "playerdata/save/PlayerData.h"
#include "playerdata/save/SaveFile.h"
#include "startup/DynRes.h"

namespace orvane {
namespace {

// The two editor choices fill the second and third braces: for the game the line reads "Plays the
// game in a window" and names the folder orvane.
std::string Usage(std::string_view program, bool editor) {
  return fmt::format(
      "usage: {} [--wide]\n"
      "{} in a window. Saves and preferences are in $XDG_DATA_HOME/{}.\n"
      "  --wide  lays the screen out at 900x1600 in place of 720x1600\n",
      program, editor ? "The game with its level editor" : "Plays the game",
      editor ? "orvane-editor" : "orvane");
}

}  // namespace

std::set<std::string> SavedFileNames() {
  std::set<std::string> names = {SaveFile::NameOf<PlayerData>(), "Preferences.json", "PassRewards.json",
                                 "DeliveredOrders.json", "TakenCloudCopy.json"};
// Expands once for each entry of the record list, so a record added there is named here too. A
// name that is already in the set changes nothing.
#define ORVANE_NAME_RECORD(Name) names.insert(SaveFile::NameOf<Name>());
  ORVANE_FOR_EACH_RECORD(ORVANE_NAME_RECORD)
#undef ORVANE_NAME_RECORD
  return names;
}

std::string TextOf(const FolderInUse& error) {
  return fmt::format("游戏已经在另一个窗口中运行，并在使用这份存档：\n{}\n请关闭那个窗口后再打开。",
                     error.folder);
}

void LaunchGame() { Content::LoadNow<Template>("LoadingScreen")->Instantiate(); }

void HideLoadingScreen() {
  if (DynRes* dynRes = Scene::Get().Root().GetInChildren<DynRes>()) dynRes->OnStartScreenShown();
}

void ProveContent() {
  if (DynRes* dynRes = Scene::Get().Root().GetInChildren<DynRes>()) dynRes->OnLobbyReached();
}

int RunInWindow(int argc, char** argv, bool editor) {
  Engine::Options options{.headless = false,
                          .editor = editor,
                          .title = editor ? "Orvane Editor" : "Orvane",
                          .seed = std::random_device()(),
                          .savedFiles = SavedFileNames()};
  // The lambda holds options by reference, so --wide replaces the screen size before the engine is
  // given the options.
  const CommandLine::Outcome read = CommandLine(argv[0], Usage(argv[0], editor))
                                        .Flag("--wide", [&] { options.screenSize = {900, 1600}; })
                                        .Read(argc, argv);
  // A negative code means carry on. Zero or more ends the program here, before an engine exists.
  if (read.exitCode >= 0) return read.exitCode;

  try {
    // Made inside the try, so that a failure while the engine is being built is reported like one
    // during the run. The options stay outside, since a handler below needs the title.
    Engine engine(options);
    // The editor keeps the console's own minimum level.
    if (!editor) Console::Get().SetMinimumLevel(LogLevel::Info);
    LaunchGame();
    engine.Run();
    return 0;
  } catch (const FolderInUse& error) {
    const std::string text = TextOf(error);
    // Started from a desktop's menu, the player sees no terminal.
    fmt::print(stderr, "{}\n", text);
    ShowErrorWindow(options.title, text);
    return 1;
  } catch (const std::exception& error) {
    // Other errors go to the terminal alone, without a window.
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace orvane
