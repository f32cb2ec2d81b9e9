#pragma once

#include <string>
#include <string_view>

#include "host/core/Bytes.h"
#include "host/core/Service.h"

// What the framework asks of the floors above it. An object that derives from one of these fills it in for as
// long as it lives; the comments say what happens while there is none.
namespace orvane {

class RectTransform;
enum class GameCoreLogLevel;

// Unfilled: both are on.
class ISoundSwitches : public Service<ISoundSwitches> {
 public:
  virtual ~ISoundSwitches() = default;
  virtual bool IsMusicOn() = 0;
  virtual bool IsSoundOn() = 0;
};

// Unfilled: buttons only sound.
class IButtonVibration : public Service<IButtonVibration> {
 public:
  virtual ~IButtonVibration() = default;
  virtual void Vibrate() = 0;
};

// Unfilled: the host's own files are used.
class IChannelFiles : public Service<IChannelFiles> {
 public:
  virtual ~IChannelFiles() = default;
  virtual std::string GetPersistentDataPath() = 0;
  virtual bool ExistsFile(const std::string& path) = 0;
  virtual Bytes ReadAllBytes(const std::string& path) = 0;
  virtual void WriteAllBytes(const std::string& path, ByteView bytes) = 0;
};

// Unfilled: the device's safe area is used as it is.
class IChannelScreen : public Service<IChannelScreen> {
 public:
  virtual ~IChannelScreen() = default;
  virtual std::string GetChannelName() = 0;
  virtual void GetSafeArea(RectTransform* panel) = 0;
};

// Unfilled: lines go to the console only.
class ILogBridge : public Service<ILogBridge> {
 public:
  virtual ~ILogBridge() = default;
  virtual void Write(GameCoreLogLevel level, std::string_view message) = 0;
};

// Unfilled: the badge stays off.
class ILevelKeyBadge : public Service<ILevelKeyBadge> {
 public:
  virtual ~ILevelKeyBadge() = default;
  virtual bool CanGet() = 0;
};

}  // namespace orvane
