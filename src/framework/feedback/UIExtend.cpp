#include "framework/feedback/UIExtend.h"

#include <deque>

#include "framework/feedback/TipsForm.h"
#include "host/core/PerRun.h"

namespace orvane::UIExtend {
namespace {

// More than a player could read in a minute: beyond it something repeats itself, and the log says so.
constexpr size_t kMostWaiting = 30;

PerRun<std::deque<TipsFormOpenArgs>> s_Waiting;

}  // namespace

void ShowTips(std::string message, Callback<> closeAction) {
  if (s_Waiting->size() >= kMostWaiting) return Log::Warning("提示过多，未显示：{0}", message);
  s_Waiting->push_back({std::move(message), std::move(closeAction)});
  ShowWaitingTips();
}

void ShowWaitingTips() {
  if (s_Waiting->empty() || GameEntry::UI().IsFormOpen<TipsForm>()) return;
  TipsFormOpenArgs next = std::move(s_Waiting->front());
  s_Waiting->pop_front();
  GameEntry::UI().OpenUIForm<TipsForm>(std::move(next), UIGroup::TopMost);
}

}  // namespace orvane::UIExtend
