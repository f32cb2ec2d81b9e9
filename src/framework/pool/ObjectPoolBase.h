#pragma once

#include "framework/core/UserData.h"
#include "host/scene/Component.h"

namespace orvane {

// A short-lived scene object that goes back to its pool. Its template is named after its class.
class ObjectPoolBase : public Component {
 public:
  // Classes that return themselves override this to call `GameEntry::ObjectPool().Unspawn(this)`.
  virtual void Hide() {}

  // Handed out, and not yet returned.
  bool IsSpawned() const { return m_IsSpawned; }

 protected:
  // Once, before the first OnShow.
  virtual void OnInit(const UserData& /*info*/) {}
  virtual void OnShow(const UserData& /*info*/) {}
  virtual void OnHide(const UserData& /*info*/) { StopRoutines(); }

  // What the current spawn was given; empty once the object has been returned.
  const UserData& Args() const { return m_Args; }

 private:
  friend class ObjectPool;
  friend class ObjectPoolComponent;

  UserData m_Args;
  std::string_view m_PoolType;
  bool m_IsInitialized = false;
  bool m_IsSpawned = false;
};

}  // namespace orvane
