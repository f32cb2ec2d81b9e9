#pragma once

#include "playerdata/records/LocalPiggyBankData.h"

namespace orvane {

// The piggy bank, as its screens use it.
namespace PiggyBank {

inline LocalPiggyBankData& Record() { return UserDataManager::LocalData<LocalPiggyBankData>(); }

DateTime EndTime();
// Only a payment that succeeds ends the bank's period and runs `bought`.
void Buy(Callback<> bought);

}  // namespace PiggyBank

}  // namespace orvane
