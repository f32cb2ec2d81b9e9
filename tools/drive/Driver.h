#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "drive/ScratchFolder.h"
#include "drive/ScriptedActivity.h"
#include "host/core/Random.h"
#include "host/engine/Engine.h"
#include "host/scene/SceneObject.h"

namespace orvane {

// A command that failed, or an error that the game did not handle.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words after a command's name. Taking one that is missing or malformed throws DriveError.
class DriveArguments {
 public:
  explicit DriveArguments(std::string_view line) : m_Rest(line) { SkipBlanks(); }

  bool IsEmpty() const { return m_Rest.empty(); }
  bool NextIsNumber() const;
  std::string Word();
  float Number();
  // A number that is not below zero.
  float Seconds();
  // One of the words given.
  std::string Choice(std::initializer_list<std::string_view> words);
  // X and Y from the top left, as a screen point.
  Vec2 Point();
  // All that is left, blanks included.
  std::string Rest();

 private:
  void SkipBlanks();

  std::string_view m_Rest;
};

// Adds a command. Define one at namespace scope in any source file of this folder.
struct DriveCommand {
  DriveCommand(std::string name, std::function<void(Driver&, DriveArguments&)> run);
};

// The whole game, headless and on a virtual clock, worked by a script or by a test; see docs/driving.md.
class Driver {
 public:
  struct Options {
    std::string saves;  // A temporary folder when empty.
    uint64_t seed = 1;
    std::string now = "2026-01-05T10:00:00";
    std::string channel = "default";
    bool editor = false;
    glm::ivec2 size{720, 1600};
    // In place of those in Assets/Settings.json.
    std::map<std::string, std::string> settings;
    bool launch = true;            // Off gives the bare engine.
    std::ostream* echo = nullptr;  // Also gets every printed line.
  };

  explicit Driver(Options options);
  ~Driver();

  // One command a line; '#' starts a comment line. Returns what the commands printed, without the game's log.
  std::string Run(std::string_view script);

  // All that run frames throw DriveError once the game has had an unhandled error.
  void RunFrames(int frames);
  void RunSeconds(float seconds);
  void RunUntil(const std::function<bool()>& condition, std::string_view what, float limitSeconds = 60);
  void Tap(Vec2 screenPoint);
  void Tap(const SceneObject& object);
  void Drag(Vec2 from, Vec2 to, int frames = 18);
  void PressKey(std::string name);

  // The object at a path of template fields from an active component:
  // "LobbyForm.signPlate.signItems[0].signBtn". A path may also start from an active object's name, and go on
  // with "/Name" to a descendant.
  SceneObject& Find(std::string_view target) const;
  // The newest active component of that class, or null.
  static Component* FindComponent(std::string_view typeName);
  static Vec2 CenterOf(const SceneObject& object);

  void Print(std::string_view line);
  // The game's log and the printed lines so far.
  const std::vector<std::string>& Log() const { return m_Log; }
  void ClearLog() { m_Log = std::vector<std::string>(); }
  // Errors logged so far, handled or not, and the last of them.
  int ErrorCount() const { return m_ErrorCount; }
  const std::string& LastError() const { return m_LastError; }
  // In real time, since the last call.
  double TakeLongestFrameSeconds() { return std::exchange(m_LongestFrameSeconds, 0); }
  const Options& GetOptions() const { return m_Options; }
  Engine& GetEngine() { return *m_Engine; }
  // For choices of the script's own, which must not draw on the game's random source.
  RandomStream& Dice() { return m_Dice; }
  // Called after every frame; one at a time.
  void AfterEveryFrame(std::function<void()> watch) { m_AfterFrame = std::move(watch); }

 private:
  void Record(std::string line);
  void CheckForErrors();

  Options m_Options;
  RandomStream m_Dice;
  std::vector<std::string> m_Log;
  std::string m_Printed;
  std::string m_LastError;
  int m_ErrorCount = 0;
  int m_ReportedErrors = 0;
  double m_LongestFrameSeconds = 0;
  std::function<void()> m_AfterFrame;
  std::optional<ScratchFolder> m_TemporarySaves;
  std::optional<ScriptedActivity> m_Activity;
  std::optional<Engine> m_Engine;
};

}  // namespace orvane
