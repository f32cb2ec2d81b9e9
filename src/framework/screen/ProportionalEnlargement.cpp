/*
 * Scales its object once, on creation: a width of 1080 gives 1.5, and 720 or less gives 1.
 */
#include "framework/screen/ProportionalEnlargement.h"

#include "framework/screen/ScreenAUtil.h"

namespace orvane {

ORVANE_COMPONENT(ProportionalEnlargement);

void ProportionalEnlargement::OnCreate() {
  constexpr float kDesignWidth = 720;
  Node().SetLocalScale(std::max(ScreenAUtil::RealWidth() / kDesignWidth, 1.0f));
}

}  // namespace orvane
