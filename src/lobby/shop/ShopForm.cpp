/*
 * Hands the form's init, open and close on to the shop plate it holds, each after the base class
 * has had its turn. Init must come before open, because opening folds the items that init creates.
 */
#include "lobby/shop/ShopForm.h"

namespace orvane {

ORVANE_COMPONENT(ShopForm);

void ShopForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("shopPlate", shopPlate);
}

void ShopForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  shopPlate->OnInit(userData);
}

void ShopForm::OnOpen(const UserData& userData) {
  ClosableForm::OnOpen(userData);
  shopPlate->OnOpen(userData);
}

void ShopForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  ClosableForm::OnClose(isShutdown, userData, isPopStack);
  shopPlate->OnClose(userData);
}

}  // namespace orvane
