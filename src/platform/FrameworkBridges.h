/*
 * Gathers six framework interfaces in one class without fields, so that a single object can answer
 * them all.
 */
#pragma once

#include "framework/core/Bridges.h"

namespace orvane {

// Answers the framework's questions to this floor. ChannelSDKManager owns it.
class FrameworkBridges final : public ISoundSwitches,
                               public IButtonVibration,
                               public IChannelFiles,
                               public IChannelScreen,
                               public ILogBridge,
                               public ILevelKeyBadge {
 public:
  // Only CheckedState::On counts as on, for music and sound alike.
  bool IsMusicOn() override;
  bool IsSoundOn() override;
  void Vibrate() override;

  std::string GetPersistentDataPath() override;
  // Paths reach the channel as given; nothing here joins them to the persistent data path.
  bool ExistsFile(const std::string& path) override;
  Bytes ReadAllBytes(const std::string& path) override;
  void WriteAllBytes(const std::string& path, ByteView bytes) override;

  std::string GetChannelName() override;
  void GetSafeArea(RectTransform* panel) override;

  void Write(GameCoreLogLevel level, std::string_view message) override;
  // True while the level key record is not done and has a key to get.
  bool CanGet() override;
};

}  // namespace orvane
