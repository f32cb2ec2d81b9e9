#pragma once

#include "host/scene/Component.h"

namespace orvane {

class BallPath;

// Rolls a ball's picture (the BallView on its object) along a path on its own, outside any chain.
class BallDollyCart final : public Component {
 public:
  void Ride(BallPath& path, float speed);
  float Position() const { return m_Position; }

 private:
  void OnPhysicsStep() override;

  Handle<BallPath> m_Path;
  float m_Speed = 0;
  float m_Position = 0;
};

}  // namespace orvane
