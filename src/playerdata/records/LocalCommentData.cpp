/*
 * Counts prompts and levels by day, and allows a prompt only when no limit stands in the way. A
 * daily count goes back to zero on its first read of a new day.
 */
#include "playerdata/records/LocalCommentData.h"

#include "host/core/Console.h"
#include "platform/channel/ChannelSDKManager.h"

namespace orvane {
namespace {

constexpr int kPromptsInAll = 5;
constexpr int kPromptsPerDay = 3;

}  // namespace

int LocalCommentData::TodaysCount(int& count, DateTime& day) {
  if (!day.IsToday()) {
    day = DateTime::Now();
    Store(count, 0);
  }
  return count;
}

const char* LocalCommentData::ReasonNotToAsk() {
  if (!ChannelSDKManager::Instance()->GetCanRate()) return "不支持评价";
  if (m_IsComment) return "已评价";
  if (m_TotalPopUpTimes >= kPromptsInAll) return "累计弹出五次";
  if (TodayPopUpTimes() >= kPromptsPerDay) return "每日弹出三次";
  // An even count passes: 2 levels allow a prompt, 3 do not, and 0 does.
  if (TodayGameTimes() % 2 != 0) return "每两局弹出一次";
  return nullptr;
}

bool LocalCommentData::IsPopUp() {
  if (const char* reason = ReasonNotToAsk()) {
    Console::Info(fmt::format("[LocalCommentData] IsPopUp:{}", reason));
    return false;
  }
  // Saved by the setter on the next line, which writes the record.
  ++m_TotalPopUpTimes;
  SetTodayPopUpTimes(TodayPopUpTimes() + 1);
  return true;
}

}  // namespace orvane
