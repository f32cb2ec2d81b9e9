/*
 * Registers the two analytics components and gives KestoTools its log-only behaviour: an event
 * ends as a line on the console.
 */
#include "platform/analytics/KestoTools.h"

#include <fmt/core.h>

#include "host/core/Console.h"
#include "host/engine/Application.h"

namespace orvane {

ORVANE_COMPONENT(KestoTools);
ORVANE_COMPONENT(WXUMengSDK);

void KestoTools::Init() { Console::Info("初始化iOS广告服务"); }

void KestoTools::UMReport(Text eventId, Text key, Text value) {
  Console::Info(fmt::format("友盟事件上报{} {} {}", eventId, key, value));
}

// True in the editor only.
bool KestoTools::IsIOSVideoAvaliable() const { return Application::IsEditor(); }

}  // namespace orvane
