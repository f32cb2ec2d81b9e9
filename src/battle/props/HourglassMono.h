#pragma once

#include "config/rows/TuningRows.h"
#include "framework/entity/EntityBase.h"
#include "host/tasks/Task.h"

namespace orvane {

class SpriteRenderer;

// Stands on a track and turns the chains back once, when the first ball reaches it. Shown with its Hourglass
// record.
class HourglassMono final : public EntityBase {
 public:
  void DeclareFields(Fields& fields) override;
  void SetLayer(int layer);

 private:
  void OnShow(const UserData& info) override;
  void OnContact(Collider& other) override;
  Task<> Trigger();
  void TriggerEnd();

  Handle<SpriteRenderer> m_SpriteRenderer;
  Hourglass m_HourglassData;
  bool m_IsTriggered = false;
};

}  // namespace orvane
