/*
 * Builds the host's services as one struct and runs the frames that tie them together. In real
 * time, Run first polls the window, which queues input and may change focus or suspension, and
 * then calls Step. Step routes the queued events, updates the simulation, arranges layouts, draws
 * unless headless, ends the frame and commits the saves that are due. Later stages use what
 * earlier ones leave behind, so their order matters. The window and the glyph atlas are made on
 * first use, and all drawing reaches them through GetWindow.
 */
#include "host/engine/Engine.h"

#include <chrono>
#include <thread>

#include "host/audio/Audio.h"
#include "host/device/Device.h"
#include "host/device/FolderLock.h"
#include "host/device/Preferences.h"
#include "host/device/SaveFolder.h"
#include "host/draw/Painter.h"
#include "host/draw/Stage.h"
#include "host/engine/Application.h"
#include "host/engine/Screen.h"
#include "host/engine/Simulation.h"
#include "host/input/WindowEvents.h"
#include "host/net/Http.h"
#include "host/text/GlyphAtlas.h"
#include "host/ui/CanvasStack.h"
#include "host/ui/EventRouter.h"
#include "host/ui/InputField.h"

namespace orvane {

// Members are built in the order declared and destroyed in reverse, so a service must stand below
// those it uses.
struct Engine::Services {
  explicit Services(const Options& options)
      : simulation({options.seed, options.virtualClockStart}),
        application(options.editor),
        screen(options.screenSize),
        device({options.dataFolder, options.headless, options.editor}),
        lock(Device::PersistentDataPath()),
        saves(Device::PersistentDataPath(), &lock, options.savedFiles),
        preferences(Device::PersistentDataPath()),
        http(options.headless),
        audio(!options.headless) {}
  // The game ends while every service is still there, and what it saved on the way out is committed.
  ~Services() { simulation.Shutdown(); }

  Simulation simulation;
  Application application;
  Screen screen;
  Device device;
  // Before anything in the folder is read or rolled forward, and let go after the last commit.
  FolderLock lock;
  SaveFolder saves;
  Preferences preferences;
  Http http;
  Audio audio;
  Input input;
  Stage stage;
  CanvasStack canvases;
  EventRouter router;
  std::optional<Window> window;
  // Built with a reference to the window, so it stands below it and is destroyed first.
  std::optional<GlyphAtlas> glyphs;
  std::vector<InputEvent> posted;
};

Engine::Engine(const Options& options) : m_Options(options), m_Services(std::make_unique<Services>(options)) {
  // Content belongs to the simulation, so this can run only once the services exist.
  Content::Get().MountBuiltIn(
      Package::Open(Package::BuiltInFolder(kDefaultPackageName), kDefaultPackageName));
  if (!options.headless) GetWindow();
}

Engine::~Engine() = default;

void Engine::Run() {
  using SteadyClock = std::chrono::steady_clock;
  auto last = SteadyClock::now(), due = last;
  while (!Application::IsQuitting()) {
    const auto now = SteadyClock::now();
    // Measured from one start to the next, so the sleep counts too.
    const std::chrono::duration<float> elapsed = now - std::exchange(last, now);
    PollWindow();
    // The clock above moves on even when Step is skipped, so the time spent without focus does not
    // arrive as one long frame afterwards.
    if (Application::HasFocus() || Application::RunsInBackground()) Step(elapsed.count());

    const int wanted = Application::TargetFrameRate();
    // A rate of 30 gives about 33.3 ms; 120 is held to 60, and zero or less also means 60, about
    // 16.7 ms.
    const auto period =
        std::chrono::nanoseconds(std::chrono::seconds(1)) / (wanted > 0 ? std::min(wanted, 60) : 60);
    // After a slow frame the schedule restarts from now, so missed frames are not made up in a
    // burst. If 117 ms was due but it is already 150 ms, the next frame starts at once and the one
    // after is due near 167 ms.
    due = std::max(due + period, SteadyClock::now());
    std::this_thread::sleep_until(due);
  }
}

void Engine::Step(float elapsedSeconds) {
  if (Application::IsSuspended()) return;
  Services& services = *m_Services;
  services.input.BeginFrame();
  // The queue is emptied before routing, so an event posted by a handler waits for the next frame
  // and does not disturb this loop.
  for (const InputEvent& event : std::exchange(services.posted, {})) services.router.Route(event);
  services.simulation.Update(elapsedSeconds);
  services.canvases.ArrangeLayouts();
  if (!m_Options.headless) {
    Draw();
    services.window->Present();
  }
  // Follows drawing, so end-of-frame waits resume after the picture is presented.
  services.simulation.EndFrame();
  services.saves.CommitIfDue();
}

void Engine::Post(InputEvent event) { m_Services->posted.push_back(std::move(event)); }

void Engine::SetFocus(bool hasFocus) {
  if (std::exchange(m_Services->application.m_HasFocus, hasFocus) != hasFocus)
    Scene::Get().NotifyFocusChanged(hasFocus);
}

void Engine::SetSuspended(bool isSuspended) {
  if (std::exchange(m_Services->application.m_IsSuspended, isSuspended) == isSuspended) return;
  Audio::SetPaused(isSuspended);
  Scene::Get().NotifyApplicationPause(isSuspended);
}

void Engine::Draw() {
  Window& window = GetWindow();
  Painter painter(window, *m_Services->glyphs);
  window.Clear();
  m_Services->stage.Draw(painter);
  m_Services->canvases.Draw(painter);
  // AddQuad leaves the last batch waiting until the texture changes or the batch fills, so it is
  // sent here.
  window.Flush();
}

Bitmap Engine::Screenshot() {
  Draw();
  return GetWindow().Read({0, 0, Screen::Width(), Screen::Height()});
}

Window& Engine::GetWindow() {
  Services& services = *m_Services;
  if (!services.window) {
    services.window.emplace(m_Options.title, m_Options.screenSize,
                            m_Options.headless ? Window::Kind::Offscreen : Window::Kind::Visible);
    services.glyphs.emplace(services.canvases.GetFont(), *services.window);
  }
  return *services.window;
}

void Engine::PollWindow() {
  Window& window = GetWindow();
  const InputField* field = m_Services->router.Focus();
  WindowEvents::SetTypingArea(window,
                              field ? std::optional(ScreenBounds(*field->Node().GetRect())) : std::nullopt);
  window.KeepDisplayAwake(Application::NeverSleeps());

  WindowEvents events = WindowEvents::Poll(window);
  for (InputEvent& event : events.input) Post(std::move(event));
  if (events.focus) SetFocus(*events.focus);
  if (events.isHidden) SetSuspended(*events.isHidden);
  if (events.isLowOnMemory) Scene::Get().NotifyLowMemory();
  // The current pass still runs its Step; the loop ends at its next test.
  if (events.isClosing) Application::Quit();
}

}  // namespace orvane
