#include "platform/channel/HostActivity.h"

#include "platform/adverts/ADSDK.h"
#include "platform/channel/ChannelSDKManager.h"

namespace orvane {

bool HostActivity::Answer(std::string_view receiver, const std::string& text) {
  return ChannelSDKManager::Instance()->Receive(receiver, text) || ADSDK::Ins()->Receive(receiver, text);
}

}  // namespace orvane
