#include "playerdata/UserDataManager.h"

#include "config/GlobalDataTable.h"
#include "host/core/PerRun.h"
#include "host/tasks/Waits.h"
#include "playerdata/online/PlayerDataOnlineAsync.h"
#include "playerdata/online/TouristLogin.h"
#include "playerdata/records/StoredStage.h"
#include "playerdata/save/PlayerData.h"
#include "playerdata/save/SaveFile.h"
#include "playerdata/save/TakenCloudCopy.h"

namespace orvane {
namespace {

constexpr float kSecondsAfterLogin = 1;

PerRun<std::optional<PlayerData>> s_Save;
// The stamp of a cloud copy taken at this start, remembered with the first local write of it: until then the
// file on disk is the older copy, which must not win over the cloud at the next start.
PerRun<std::optional<std::string>> s_TakenCloudStamp;

// A time that cannot be read never wins: local progress is given up only for a copy known to be newer. A
// stamp later than now counts as now, and a copy that was taken once cannot win again, since the cloud is
// never told of later local play.
bool IsNewer(const PlayerData& cloud, const PlayerData& local) {
  auto cloudTime = DateTime::Parse(cloud.UpdateTime.value_or(""));
  if (!cloudTime || cloud.UpdateTime == TakenCloudCopy::Stamp()) return false;
  cloudTime = std::min(*cloudTime, DateTime::Now());
  if (!local.IsStamped()) return true;
  const auto localTime = DateTime::Parse(*local.UpdateTime);
  return localTime && *cloudTime > *localTime;
}

void TakeSave(PlayerData save) {
  // Content with fewer levels only limits what is played (Data::UserCurLevel).
  StoredStage::BringIntoRange(save.GameData.UserCurLevel);
  *s_Save = std::move(save);
}

void Stamp() { UserDataManager::PlayerData().UpdateTime = DateTime::Now().ToString(); }

}  // namespace

Task<> UserDataManager::LoadPlayerData() {
  std::optional<orvane::PlayerData> cloud;
  const bool isLoggedIn = co_await TouristLogin::Login();
  if (isLoggedIn) {
    co_await Seconds(kSecondsAfterLogin);
    cloud = co_await PlayerDataOnlineAsync::LoadPlayerDataOnline();
  }

  const auto local = SaveFile::Read<orvane::PlayerData>();
  const bool isCloudStamped = cloud && cloud->IsStamped();
  if (isLoggedIn && (!cloud || (!isCloudStamped && !local))) Data::SetIsCanGetNewReward(true);

  if (isCloudStamped && (!local || IsNewer(*cloud, *local))) {
    *s_TakenCloudStamp = *cloud->UpdateTime;
    TakeSave(*cloud);
  } else if (!local) {
    InitPlayerData();
    // Unstamped, so that a cloud copy that turns up at a later start wins over it.
    SaveFile::WriteDefaults(PlayerData());
    UpDateRemoteData();
  } else if (cloud && !isCloudStamped && !local->IsStamped()) {
    InitPlayerData();
  } else {
    TakeSave(*local);
    if (isLoggedIn && (!cloud || isCloudStamped)) UpDateRemoteData();
  }
}

bool UserDataManager::IsLoaded() { return s_Save->has_value(); }

PlayerData& UserDataManager::PlayerData() {
  if (!IsLoaded()) throw std::logic_error("The player's save is not loaded yet.");
  return **s_Save;
}

void UserDataManager::InitPlayerData() {
  *s_Save = orvane::PlayerData{.GameData = {.CoinCount = GlobalDataTable::Numbers().UserInitCoinAmount},
                               .UserData = {.Name = "游客"}};
}

void UserDataManager::UpDateLocalData() {
  Stamp();
  SaveFile::Write(PlayerData());
  // In the same commit as the save.
  if (const auto taken = std::exchange(*s_TakenCloudStamp, std::nullopt)) TakenCloudCopy::Remember(*taken);
}

void UserDataManager::UpDateRemoteData() {
  Stamp();
  PlayerDataOnlineAsync::UpdatePlayerDataOnline(PlayerData());
}

}  // namespace orvane
