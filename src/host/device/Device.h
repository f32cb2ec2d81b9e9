#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/core/Service.h"

namespace orvane {

// What the game may ask of the machine it runs on.
class Device : public Service<Device> {
 public:
  struct Options {
    // Where saves go; when empty, $XDG_DATA_HOME/orvane, or orvane-editor for the editor, whose trial levels
    // must not reach the player's save.
    std::string dataFolder;
    // A headless device opens no browser and always counts as online.
    bool isHeadless = false;
    bool isEditor = false;
  };

  explicit Device(const Options& options);

  // Writable, and kept between runs.
  static const std::string& PersistentDataPath() { return Get().m_DataFolder; }
  // Read-only: the folder of the program and its built-in content.
  static std::string ProgramFolder();

  // Stable for this machine and specific to this game.
  static std::string UniqueIdentifier();
  static std::string Model();
  // The English name of the system's language.
  static std::string Language();
  static bool IsNetworkReachable();

  // Desktops have no motor, so the request is only counted.
  static void Vibrate() { ++Get().m_VibrationCount; }
  // Opens an http or https address in the browser; refuses any other.
  static void OpenUrl(const std::string& url);

  void SetNetworkReachable(bool isReachable) { m_IsReachable = isReachable; }
  int VibrationCount() const { return m_VibrationCount; }
  const std::vector<std::string>& OpenedUrls() const { return m_OpenedUrls; }

 private:
  std::string m_DataFolder;
  bool m_IsHeadless;
  std::optional<bool> m_IsReachable;
  int m_VibrationCount = 0;
  std::vector<std::string> m_OpenedUrls;
};

}  // namespace orvane
