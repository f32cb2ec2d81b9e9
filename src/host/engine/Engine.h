#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "host/draw/Texture.h"
#include "host/input/Input.h"

namespace orvane {

class Window;

// The whole host: owns every service, the object "Main Camera" and the frame order. One exists at a time, and
// a process may make one after another.
class Engine {
 public:
  struct Options {
    // Headless there is no window and no sound, and nothing is drawn except for a screenshot.
    bool headless = true;
    bool editor = false;
    glm::ivec2 screenSize{720, 1600};
    std::string title;
    uint64_t seed = 1;
    // Unix milliseconds at which a virtual device clock starts; without it the machine's clock is used.
    std::optional<int64_t> virtualClockStart;
    // The persistent data folder; empty means the user's own, which the editor keeps apart from the game's.
    std::string dataFolder;
    // The files that the game keeps in the data folder (see SaveFolder); empty takes any of its JSON and
    // stored-object files.
    std::set<std::string> savedFiles;
  };

  // Mounts the built-in package. Throws FolderInUse when another process runs on the data folder, and
  // std::runtime_error when the package or the window cannot be opened.
  explicit Engine(const Options& options);
  ~Engine();

  // Runs frames in real time until the game quits or the window is closed.
  void Run();
  // Runs one frame.
  void Step(float elapsedSeconds = 1.0f / 60);

  // Delivered at the start of the next frame.
  void Post(InputEvent event);
  void SetFocus(bool hasFocus);
  // As a phone does with a game in the background: while suspended, Step does nothing.
  void SetSuspended(bool isSuspended);

  // Draws the scene as it stands.
  void Draw();
  Bitmap Screenshot();
  // Headless, it is opened offscreen on first use.
  Window& GetWindow();

 private:
  struct Services;

  void PollWindow();

  Options m_Options;
  std::unique_ptr<Services> m_Services;
};

}  // namespace orvane
