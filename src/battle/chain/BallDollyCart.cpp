/*
 * Advances a distance along a path in each physics step and places the object there, turning and
 * layering its picture to suit.
 */
#include "battle/chain/BallDollyCart.h"

#include "battle/chain/BallView.h"
#include "battle/track/BallPath.h"
#include "host/core/Time.h"

namespace orvane {

ORVANE_COMPONENT(BallDollyCart);

void BallDollyCart::Ride(BallPath& path, float speed) {
  m_Path = &path;
  m_Speed = speed;
}

void BallDollyCart::OnPhysicsStep() {
  if (!m_Path) return;
  // The clamp holds the ball at whichever end it reaches.
  m_Position = std::clamp(m_Position + m_Speed * Time::kPhysicsStep, 0.0f, m_Path->SamplePathLength());
  Node().SetPosition(m_Path->EvaluatePositionAtUnit(m_Position));
  if (BallView* view = Node().Get<BallView>()) {
    view->SetSortingLayer(m_Path->EvaluateLayer(m_Position));
    view->SetHeading(m_Path->EvaluateTangentAtUnit(m_Position));
  }
}

}  // namespace orvane
