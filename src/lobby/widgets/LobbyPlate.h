#pragma once

#include "framework/core/UserData.h"
#include "host/scene/Component.h"

namespace orvane {

// A page of the lobby, or a panel that several forms carry. Its form passes its own hooks on.
class LobbyPlate : public Component {
 public:
  virtual void OnInit(const UserData& /*userData*/) {}
  virtual void OnOpen(const UserData& /*userData*/) {}
  virtual void OnClose(const UserData& /*userData*/) {}
};

}  // namespace orvane
