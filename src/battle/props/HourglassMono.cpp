/*
 * Hands the hourglass's record and position to the GameController when a track ball first touches
 * it, and recycles the entity once that call has finished.
 */
#include "battle/props/HourglassMono.h"

#include "battle/controller/GameController.h"
#include "framework/GameEntry.h"
#include "framework/entity/EntityComponent.h"
#include "host/content/Fields.h"
#include "host/draw/SpriteRenderer.h"
#include "host/physics/Collider.h"

namespace orvane {

ORVANE_COMPONENT(HourglassMono);

void HourglassMono::DeclareFields(Fields& fields) { fields.Required("spriteRenderer", m_SpriteRenderer); }

void HourglassMono::SetLayer(int layer) { m_SpriteRenderer->SetSortingOrder(layer); }

void HourglassMono::OnShow(const UserData& info) {
  m_HourglassData = info.As<Hourglass>();
  m_IsTriggered = false;
}

void HourglassMono::OnContact(Collider& other) {
  Log::Info("沙漏碰撞：{}", other.Node().GetLayer().Name());
  // The flag is raised within the test, so more balls touching it while the controller is at work
  // start nothing. Contact with anything but a track ball leaves it unset.
  if (BallBase::OnTrackOf(other) && !std::exchange(m_IsTriggered, true)) Trigger();
}

Task<> HourglassMono::Trigger() {
  co_await GameController::Ins()->TriggerHourGlass(m_HourglassData, Node().Position());
  TriggerEnd();
}

void HourglassMono::TriggerEnd() { GameEntry::Entity().RecycleEntity(this); }

}  // namespace orvane
