/*
 * Gives the shop plate a closable form to live in; the overrides are there to pass the form's life
 * cycle on to it.
 */
#pragma once

#include "lobby/shop/ShopPlate.h"
#include "lobby/widgets/ClosableForm.h"

namespace orvane {

// The shop outside the lobby.
class ShopForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;

  Handle<ShopPlate> shopPlate;
};

}  // namespace orvane
