/*
 * Forwards the framework's calls to the platform and the player data, and keeps no state of its
 * own. Files, the channel name and the safe area go to ChannelSDKManager, and log lines to WXSDK.
 * The sound switches and the key badge are read from the local records at each call, so a changed
 * setting counts from the next question on.
 */
#include "platform/FrameworkBridges.h"

#include "platform/adverts/ADSDK.h"
#include "platform/channel/ChannelSDKManager.h"
#include "platform/wechat/WXSDK.h"
#include "playerdata/records/LocalLevelKeyData.h"
#include "playerdata/records/LocalSettingData.h"

namespace orvane {
namespace {

ChannelSDKManager& Channel() { return *ChannelSDKManager::Instance(); }
LocalSettingData& Switches() { return UserDataManager::LocalData<LocalSettingData>(); }

}  // namespace

bool FrameworkBridges::IsMusicOn() { return Switches().MusicState() == CheckedState::On; }

bool FrameworkBridges::IsSoundOn() { return Switches().SoundState() == CheckedState::On; }

// ADSDK checks the player's vibration switch and keeps its own half-second gap, so a call here may
// do nothing.
void FrameworkBridges::Vibrate() { ADSDK::Ins()->Vibrate(); }

std::string FrameworkBridges::GetPersistentDataPath() { return Channel().GetPersistentDataPath(); }

bool FrameworkBridges::ExistsFile(const std::string& path) { return Channel().ExistsFile(path); }

Bytes FrameworkBridges::ReadAllBytes(const std::string& path) { return Channel().ReadAllBytes(path); }

void FrameworkBridges::WriteAllBytes(const std::string& path, ByteView bytes) {
  Channel().WriteAllBytes(path, bytes);
}

std::string FrameworkBridges::GetChannelName() { return Channel().GetChannelName(); }

void FrameworkBridges::GetSafeArea(RectTransform* panel) { Channel().GetSafeArea(panel); }

void FrameworkBridges::Write(GameCoreLogLevel level, std::string_view message) {
  WXSDK::Instance().WriteLog(level, message);
}

bool FrameworkBridges::CanGet() {
  const auto& keys = UserDataManager::LocalData<LocalLevelKeyData>();
  // Both are needed: a record that is done gives no badge, whatever its CanGet says.
  return !keys.IsDone() && keys.CanGet();
}

}  // namespace orvane
