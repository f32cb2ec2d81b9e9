#include "app/Launch.h"

#include <fmt/core.h>

#include <random>

#include "host/content/Template.h"
#include "host/core/Console.h"
#include "host/engine/Engine.h"
#include "host/scene/Scene.h"
#include "startup/DynRes.h"

namespace orvane {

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
                          .seed = std::random_device()()};
  for (const std::string_view argument : std::span(argv, argc).subspan(1)) {
    if (argument != "--wide") {
      fmt::print(stderr, "usage: {} [--wide]\n", argv[0]);
      return 2;
    }
    options.screenSize = {900, 1600};
  }

  try {
    Engine engine(options);
    if (!editor) Console::Get().SetMinimumLevel(LogLevel::Info);
    LaunchGame();
    engine.Run();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace orvane
