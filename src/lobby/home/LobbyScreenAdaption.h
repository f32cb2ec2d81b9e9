#pragma once

#include "host/scene/Component.h"

namespace orvane {

// Makes its rectangle the strip of pages, each as wide as the screen.
class LobbyScreenAdaption : public Component {
  void OnCreate() override;
};

// Gives its rectangle an equal share of the bottom bar's width.
class LobbyBottomBarScreenAdapt : public Component {
  void OnCreate() override;
};

}  // namespace orvane
