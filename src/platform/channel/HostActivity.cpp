#include "platform/channel/HostActivity.h"

#include <fmt/core.h>

#include "host/core/Console.h"
#include "platform/adverts/ADSDK.h"
#include "platform/channel/ChannelSDKManager.h"

namespace orvane {

bool HostActivity::Answer(std::string_view receiver, const std::string& text) {
  // The activity may answer before the game has made its receivers.
  const Handle<ChannelSDKManager> channel = ChannelSDKManager::Instance();
  if (channel && channel->Receive(receiver, text)) return true;
  const Handle<ADSDK> adverts = ADSDK::Ins();
  if (adverts && adverts->Receive(receiver, text)) return true;
  if (channel && adverts) return false;
  Console::Warning(fmt::format("[ChannelSDKManager] 回调 {} 早于接收者到达，已丢弃", receiver));
  return true;
}

}  // namespace orvane
