/*
 * Sizes two lobby rectangles from the real screen width when their components are created: the
 * strip gets five screen widths, a bar item a fifth of one.
 */
#include "lobby/home/LobbyScreenAdaption.h"

#include "framework/screen/ScreenAUtil.h"
#include "host/scene/RectTransform.h"
#include "lobby/home/LobbyPage.h"

namespace orvane {

ORVANE_COMPONENT(LobbyScreenAdaption);
ORVANE_COMPONENT(LobbyBottomBarScreenAdapt);

void LobbyScreenAdaption::OnCreate() {
  Node().GetOrAddRect().SetSize({ScreenAUtil::RealWidth() * LobbyPage::kCount, ScreenAUtil::RealHeight()});
}

void LobbyBottomBarScreenAdapt::OnCreate() {
  RectTransform& rect = Node().GetOrAddRect();
  // The rectangle's present height is kept; on a screen 1000 wide the width becomes 200.
  rect.SetSize({ScreenAUtil::RealWidth() / LobbyPage::kCount, rect.Size().y});
}

}  // namespace orvane
