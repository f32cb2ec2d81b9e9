/*
 * Runs line-based scripts against a headless engine. Run cuts a script into lines, looks up the
 * first word of each in a shared command table and passes the rest on as DriveArguments. Commands
 * act through the Driver, whose taps, drags, keys and waits all end in RunFrames, so its error
 * check covers them too. The console sink set in the constructor logs each message and keeps the
 * last error's text, which CheckForErrors throws once the unhandled count has changed.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <ctime>
#include <limits>
#include <map>
#include <ostream>

#include "app/Launch.h"
#include "host/content/Fields.h"
#include "host/content/Settings.h"
#include "host/core/Console.h"
#include "host/draw/Camera.h"
#include "host/engine/Screen.h"
#include "host/scene/RectTransform.h"
#include "host/scene/Scene.h"

namespace orvane {
namespace {

// The carriage return counts as a blank so that scripts with Windows line ends parse; Run has
// already split at the newline.
constexpr std::string_view kBlanks = " \t\r";

// DriveCommand objects in several source files fill this table during static initialisation, whose
// order across files is not fixed. A static inside the function exists from its first use,
// whichever file comes first.
auto& Commands() {
  static std::map<std::string, std::function<void(Driver&, DriveArguments&)>> commands;
  return commands;
}

// Takes the text as UTC and gives milliseconds since 1970: 1970-01-01T00:01:00 becomes 60000. Text
// left over after the seconds is refused.
int64_t ParseTime(const std::string& text) {
  std::tm time{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
  if (!end || *end) throw DriveError(fmt::format("'{}' is no time like 2026-01-05T10:00:00", text));
  return int64_t{timegm(&time)} * 1000;
}

// Depth first, a child before its own descendants. An inactive child hides its whole subtree, so
// whatever is found is active all the way up to `parent`.
SceneObject* FindActiveObject(SceneObject& parent, std::string_view name) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (child->Name() == name) return child.get();
    if (SceneObject* found = FindActiveObject(*child, name)) return found;
  }
  return nullptr;
}

// The stop character stays at the front of `text`: taking from "a/b" until "/" returns "a" and
// leaves "/b". Without a stop, everything is taken.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
  const std::string_view taken = text.substr(0, text.find_first_of(stops));
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

// Looks at the first character alone, so "-x" passes here and fails later in Number.
bool DriveArguments::NextIsNumber() const {
  return !IsEmpty() && std::string_view("-.0123456789").find(m_Rest.front()) != std::string_view::npos;
}

std::string DriveArguments::Word() {
  if (IsEmpty()) throw DriveError("an argument is missing");
  const std::string_view word = TakeUntil(m_Rest, kBlanks);
  // Skipping now makes IsEmpty true right after the last word, even with trailing blanks, and lets
  // Rest start at a word.
  SkipBlanks();
  return std::string(word);
}

float DriveArguments::Number() {
  const std::string word = Word();
  float number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // `end` points into a null-terminated string, so a non-zero character there means leftovers, as
  // in "12px". from_chars also accepts "inf" and "nan", hence the finite test.
  if (error != std::errc() || *end || !std::isfinite(number))
    throw DriveError(fmt::format("'{}' is no number", word));
  return number;
}

float DriveArguments::Seconds() {
  const float seconds = Number();
  // Frames are counted in an int, which more than about a year of them would wrap to a negative count.
  if (seconds < 0 || seconds * 60 > static_cast<float>(std::numeric_limits<int>::max()))
    throw DriveError(fmt::format("{} seconds cannot pass", seconds));
  return seconds;
}

std::string DriveArguments::Choice(std::initializer_list<std::string_view> words) {
  std::string word = Word();
  if (std::ranges::find(words, word) == words.end()) {
    std::string wanted;
    for (const std::string_view each : words)
      wanted += fmt::format("{}{}", wanted.empty() ? "" : " or ", each);
    throw DriveError(fmt::format("'{}' is not {}", word, wanted));
  }
  return word;
}

// Braces evaluate from left to right, so X is read before Y; a call with parentheses would not
// promise that. On a screen 1600 high, "100 200" gives (100, 1400).
Vec2 DriveArguments::Point() { return {Number(), Screen::Size().y - Number()}; }

// Emptying m_Rest marks the words as used; otherwise Run would report too many arguments.
std::string DriveArguments::Rest() { return std::string(std::exchange(m_Rest, {})); }

void DriveArguments::SkipBlanks() {
  // When only blanks are left the search gives npos, and remove_prefix must not go past the size.
  m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(kBlanks), m_Rest.size()));
}

// emplace keeps an entry that exists, so of two commands with one name the first registered stays.
DriveCommand::DriveCommand(std::string name, std::function<void(Driver&, DriveArguments&)> run) {
  Commands().emplace(std::move(name), std::move(run));
}

// The dice get the inverted seed, so they repeat for a given seed yet do not start from the
// engine's own. m_Options is declared before m_Dice and so is ready to be read here.
Driver::Driver(Options options) : m_Options(std::move(options)), m_Dice(~m_Options.seed) {
  if (m_Options.saves.empty()) m_Options.saves = m_TemporarySaves.emplace().path;
  m_Engine.emplace(Engine::Options{.editor = m_Options.editor,
                                   .screenSize = m_Options.size,
                                   .seed = m_Options.seed,
                                   .virtualClockStart = ParseTime(m_Options.now),
                                   .dataFolder = m_Options.saves,
                                   .savedFiles = SavedFileNames()});
  Console::Get().SetSink([this](LogLevel level, std::string_view text) {
    if (level >= LogLevel::Error) m_LastError = text, ++m_ErrorCount;
    Record(fmt::format("[{}] {}", Console::NameOf(level), text));
  });
  if (m_Options.channel == "android") m_Activity.emplace(*this);
  // Overrides come before the launch so that the game starts with them.
  for (const auto& [key, text] : m_Options.settings) {
    if (!Settings::Has(key))
      throw DriveError(fmt::format("--set {}: Assets/Settings.json has no such key", key));
    Settings::Override(key, text);
  }
  if (m_Options.launch) LaunchGame();
}

// Members are destroyed in reverse order of declaration: the engine goes before the activity and
// the temporary folder, which it may still use.
Driver::~Driver() = default;

// m_Printed grows for the driver's whole life, so the result is cut from its length at the start.
// A command may call Run again, as `play` does; the inner output is then part of the outer result
// too.
std::string Driver::Run(std::string_view script) {
  const size_t printedBefore = m_Printed.size();
  while (!script.empty()) {
    const std::string_view line = TakeUntil(script, "\n");
    // Drops the newline that TakeUntil left; the last line may have none. Without this step the
    // loop would take the same empty line forever.
    if (!script.empty()) script.remove_prefix(1);
    DriveArguments arguments(line);
    if (arguments.IsEmpty()) continue;
    const std::string name = arguments.Word();
    if (name.starts_with('#')) continue;
    try {
      const auto command = Commands().find(name);
      if (command == Commands().end()) throw DriveError("there is no such command");
      command->second(*this, arguments);
      // Known only after the command has run, so its effects stay.
      if (!arguments.IsEmpty()) throw DriveError("too many arguments");
      // Catches errors from commands that run no frames.
      CheckForErrors();
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("{}: {}", line, error.what()));
    }
  }
  return m_Printed.substr(printedBefore);
}

// Only the engine's step is timed, in real time. The error check comes before the watcher, which
// therefore does not see a frame that failed.
void Driver::RunFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    m_Engine->Step();
    m_LongestFrameSeconds =
        std::max(m_LongestFrameSeconds,
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    CheckForErrors();
    if (m_AfterFrame) m_AfterFrame();
  }
}

// At 60 frames a second, 0.25 s is 15 frames, and 0.005 s rounds to none.
void Driver::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * 60))); }

// The condition is tested before the first frame and again after the last one allowed, so one that
// already holds costs no frame. The limit counts frames, not real time: 60 s is 3600 frames.
void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what, float limitSeconds) {
  for (float frames = 0; !condition(); ++frames) {
    if (frames >= limitSeconds * 60) throw DriveError(fmt::format("waited {} s for {}", limitSeconds, what));
    RunFrames(1);
  }
}

// Three frames: press, one move on the spot, release.
void Driver::Tap(Vec2 screenPoint) { Drag(screenPoint, screenPoint, 1); }

void Driver::Tap(const SceneObject& object) {
  if (!object.IsActiveInHierarchy()) throw DriveError(fmt::format("'{}' is hidden", object.Name()));
  const Vec2 center = CenterOf(object);
  if (!Screen::SafeArea().Contains(center))
    throw DriveError(fmt::format("'{}' is off the screen", object.Name()));
  Tap(center);
}

// Each event gets a frame of its own, so the default of 18 moves takes 20 frames. The last move
// lands exactly on `to`, and the release adds no jump.
void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  const auto post = [this](InputEvent::Kind kind, Vec2 position) {
    m_Engine->Post({.kind = kind, .position = position});
    RunFrames(1);
  };
  post(InputEvent::Kind::PointerDown, from);
  for (int frame = 1; frame <= frames; ++frame) {
    post(InputEvent::Kind::PointerMove,
         Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  post(InputEvent::Kind::PointerUp, to);
}

void Driver::PressKey(std::string name) {
  m_Engine->Post({.kind = InputEvent::Kind::Key, .text = std::move(name)});
  RunFrames(1);
}

SceneObject& Driver::Find(std::string_view target) const {
  std::string_view rest = target;
  const std::string_view first = TakeUntil(rest, "./");
  // A component's class name wins over an object's name.
  Object* found = FindComponent(first);
  if (!found) found = FindActiveObject(Scene::Get().Root(), first);
  if (!found) throw DriveError(fmt::format("no '{}' is active", first));

  // Follow gets the text before the first slash, such as ".signPlate", or nothing. The result may
  // be a component or an object, and a null passes both casts and ends in the error below.
  found = Fields::Follow(found, TakeUntil(rest, "/"));
  auto* component = dynamic_cast<Component*>(found);
  SceneObject* object = component ? &component->Node() : dynamic_cast<SceneObject*>(found);
  while (object && !rest.empty()) {
    rest.remove_prefix(1);
    object = object->FindDescendant(TakeUntil(rest, "/"));
  }
  if (!object) throw DriveError(fmt::format("'{}' leads nowhere", target));
  return *object;
}

// Each later match replaces the one before, so the last in traversal order is returned.
Component* Driver::FindComponent(std::string_view typeName) {
  Component* newest = nullptr;
  for (Component* component : Scene::Get().Root().GetAllInChildren<Component>()) {
    // The first test spares nearly every component the demangling.
    if (std::string_view(typeid(*component).name()).find(typeName) == std::string_view::npos) continue;
    if (component->IsActiveAndEnabled() && ComponentRegistry::NameOf(*component) == typeName)
      newest = component;
  }
  return newest;
}

// Both branches give a screen point with Y counted up from the bottom, as Tap expects. Rects go
// through the canvas view, other objects through the main camera.
Vec2 Driver::CenterOf(const SceneObject& object) {
  if (const RectTransform* rect = object.GetRect()) {
    return Camera::CanvasView().Apply(object.TransformPoint(rect->LocalRect().Center()));
  }
  return Camera::Main().WorldToScreen(object.Position());
}

void Driver::Print(std::string_view line) {
  m_Printed.append(line).push_back('\n');
  Record(std::string(line));
}

void Driver::Record(std::string line) {
  // Written before the line is moved into the log, and flushed so that a hang or crash leaves the
  // earlier lines readable.
  if (m_Options.echo) *m_Options.echo << line << '\n' << std::flush;
  m_Log.push_back(std::move(line));
}

void Driver::CheckForErrors() {
  const int errors = Console::Get().UnhandledErrorCount();
  // The new count is stored before the throw, so an error is reported once and a caller that
  // catches it can go on.
  if (std::exchange(m_ReportedErrors, errors) != errors) throw DriveError(m_LastError);
}

}  // namespace orvane
