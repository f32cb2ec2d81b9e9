/*
 * Dates the end of the bank's showing from its saved start, and closes the period after a
 * purchase.
 */
#include "lobby/piggybank/PiggyBank.h"

namespace orvane {

namespace PiggyBank {

DateTime EndTime() { return Record().ShowTime() + std::chrono::hours(LocalPiggyBankData::kShowingTime); }

void Buy(Callback<> bought) {
  Record().BuyPiggyBank(Callback<>::Unowned([bought] {
    // The record is brought up to date before the caller's step, because PiggyBankForm::Close
    // reads it to decide on a last reminder.
    Record().ExpirePiggyBank();
    Record().SetIsEndPopUp(true);
    bought();
  }));
}

}  // namespace PiggyBank

}  // namespace orvane
