#pragma once

#include "playerdata/records/LocalBattleData.h"
#include "playerdata/records/LocalCollectTaskData.h"
#include "playerdata/records/LocalCommentData.h"
#include "playerdata/records/LocalEnergyData.h"
#include "playerdata/records/LocalLevelKeyData.h"
#include "playerdata/records/LocalLevelUpData.h"
#include "playerdata/records/LocalNewPlayerAwardData.h"
#include "playerdata/records/LocalPiggyBankData.h"
#include "playerdata/records/LocalPlayerGuideData.h"
#include "playerdata/records/LocalPrizeDrawData.h"
#include "playerdata/records/LocalRealNameData.h"
#include "playerdata/records/LocalReviveData.h"
#include "playerdata/records/LocalSettingData.h"
#include "playerdata/records/LocalShopData.h"
#include "playerdata/records/LocalSignData.h"
#include "playerdata/records/LocalUserPrivacyData.h"
#include "playerdata/records/LocalWXShareData.h"

// Applies a macro to the name of every record class.
// clang-format off
#define ORVANE_FOR_EACH_RECORD(Apply) \
  Apply(LocalBattleData) \
  Apply(LocalCollectTaskData) \
  Apply(LocalCommentData) \
  Apply(LocalEnergyData) \
  Apply(LocalLevelKeyData) \
  Apply(LocalLevelUpData) \
  Apply(LocalNewPlayerAwardData) \
  Apply(LocalPiggyBankData) \
  Apply(LocalPlayerGuideData) \
  Apply(LocalPrizeDrawData) \
  Apply(LocalRealNameData) \
  Apply(LocalReviveData) \
  Apply(LocalSettingData) \
  Apply(LocalShopData) \
  Apply(LocalSignData) \
  Apply(LocalUserPrivacyData) \
  Apply(LocalWXShareData)
// clang-format on
