#pragma once

#include "host/scene/Component.h"

namespace orvane {

// Grows its object to the width of a screen that is wider than the design.
class ProportionalEnlargement : public Component {
  void OnCreate() override;
};

}  // namespace orvane
