#include "framework/feedback/UIExtend.h"

#include "framework/feedback/TipsForm.h"

namespace orvane::UIExtend {

void ShowTips(std::string message, Callback<> closeAction) {
  GameEntry::UI().OpenUIForm<TipsForm>(TipsFormOpenArgs{std::move(message), std::move(closeAction)},
                                       UIGroup::TopMost);
}

}  // namespace orvane::UIExtend
