/*
 * Finds the safe rectangle in pixels and writes it to the panel's anchors as shares of the screen.
 * The rectangle is a fixed one for the simulated device in the editor and for the "harmony"
 * channel, otherwise the one the screen reports. It is looked up on creation and, unless the
 * channel does the fitting, again on each frame.
 */
#include "framework/screen/SafeAreaAdapter.h"

#include "framework/core/Bridges.h"
#include "framework/log/Log.h"
#include "host/content/Fields.h"
#include "host/core/Console.h"
#include "host/engine/Application.h"
#include "host/engine/Screen.h"
#include "host/scene/RectTransform.h"

namespace orvane {
namespace {

// x, y, width and height, as shares of the screen.
constexpr Vec4 kIPhoneXPortrait{0, 0.04187192f, 1, 0.9039409f};
constexpr Vec4 kIPhoneXLandscape{0.054187194f, 0.056f, 0.89162564f, 0.944f};
constexpr Vec4 kOpenHarmonyCommon{0, 0, 1, 0.9646962f};

// On a screen of 1000 by 2000, the share {0, 0.1, 1, 0.8} gives the corners (0, 200) and (1000,
// 1800).
Rect InPixels(Vec4 share) {
  const Vec2 corner = Vec2(share.x, share.y) * Screen::Size();
  return {corner, corner + Vec2(share.z, share.w) * Screen::Size()};
}

std::string ChannelName() {
  IChannelScreen* channel = IChannelScreen::Find();
  return channel ? channel->GetChannelName() : std::string();
}

}  // namespace

ORVANE_COMPONENT(SafeAreaAdapter);

void SafeAreaAdapter::DeclareFields(Fields& fields) { fields.Optional("sim", m_Sim); }

void SafeAreaAdapter::OnCreate() {
  Refresh();
  IChannelScreen* channel = IChannelScreen::Find();
  // Comes after Refresh, so that the first pass cannot overwrite anchors the channel may set.
  if (channel && !Application::IsEditor()) channel->GetSafeArea(&Node().GetOrAddRect());
}

void SafeAreaAdapter::OnFrame() {
  // These channels fit the panel themselves.
  const std::string channel = ChannelName();
  if (Application::IsEditor() || (channel != "harmony" && channel != "weixin" && channel != "oppo"))
    Refresh();
}

void SafeAreaAdapter::Refresh() {
  // The comparison keeps frames without a change from setting anchors and writing to the log.
  if (const Rect area = GetSafeArea(); area != m_LastSafeArea) ApplySafeArea(area);
}

Rect SafeAreaAdapter::GetSafeArea() const {
  if (Application::IsEditor() && m_Sim != SimDevice::None) {
    // A square screen counts as landscape.
    return InPixels(Screen::Height() > Screen::Width() ? kIPhoneXPortrait : kIPhoneXLandscape);
  }
  return ChannelName() == "harmony" ? InPixels(kOpenHarmonyCommon) : Screen::SafeArea();
}

void SafeAreaAdapter::ApplySafeArea(const Rect& area) {
  Log::Info("屏幕安全区域适配");
  m_LastSafeArea = area;
  Node().GetOrAddRect().SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
  Console::Info(fmt::format(
      "New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}", Node().Name(),
      area.min.x, area.min.y, area.Width(), area.Height(), Screen::Width(), Screen::Height()));
}

}  // namespace orvane
