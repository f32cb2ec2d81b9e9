#pragma once

#include "framework/core/UserData.h"
#include "host/scene/Component.h"

namespace orvane {

// A long-lived scene object that is hidden and shown again rather than destroyed. Its template is named after
// its class.
class EntityBase : public Component {
 public:
  virtual void Hide();

 protected:
  // Once, before the first OnShow.
  virtual void OnInit(const UserData& /*info*/) {}
  // A reused entity shown without a parent is still inactive here, so start tasks and not routines.
  virtual void OnShow(const UserData& /*info*/) {}
  virtual void OnUpdate() {}
  virtual void OnHide(const UserData& /*info*/) { StopRoutines(); }
  virtual void OnRecycle(const UserData& /*info*/) { StopRoutines(); }

 private:
  friend class EntityComponent;

  std::string_view m_EntityType;
  bool m_IsShown = false;
};

}  // namespace orvane
