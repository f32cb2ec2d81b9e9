#pragma once

#include "framework/ui/PopUpBase.h"

namespace orvane {

// Offers coins for an advert and, in the lobby, the way to the shop.
class BuyCoinForm : public PopUpBase {
 public:
  // Takes the coins from the player. When there are too few it takes none, opens this form and answers false.
  static bool SpendOrOffer(int coins);

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClickAdGetBtn();
  void OnAdvertWatched();
  void OnClickBuyBtn();
};

}  // namespace orvane
