#pragma once

#include <cstdint>

#include "host/tasks/Task.h"
#include "playerdata/awards/Awards.h"

namespace orvane {

struct PlayerData;

// Owns everything the player keeps between runs: the save and one live object of each record. Every change is
// staged at once and reaches the disk with the rest of its frame (see SaveFolder); a write that fails is
// retried, and the change stays in memory.
class UserDataManager {
 public:
  // Logs in as a guest, loads the cloud copy and takes the newer of it and the local save.
  static Task<> LoadPlayerData();
  static bool IsLoaded();
  // Throws std::logic_error until the save is loaded, as does everything in Data and Award.
  static orvane::PlayerData& PlayerData();
  // Replaces the save in memory by a new player's.
  static void InitPlayerData();

  // Stamps the save with the time, and writes it or reports it to the cloud.
  static void UpDateLocalData();
  static void UpDateRemoteData();

  // The live record, read or created on first use: `UserDataManager::LocalData<LocalSignData>().SignCount()`.
  // The reference is good for the run, and the save need not be loaded.
  template <class Record>
  static Record& LocalData();
  template <class Record>
  static void UpDateLocalData(const Record& record);

  class Data {
   public:
    static std::int64_t UserCoin();
    // Fires OnPropAmountChangeEventArgs.
    static void SetUserCoin(std::int64_t coins);
    static int UserCurLevel();
    static void SetUserCurLevel(int level);

    // For UnLimitEnergy, the whole minutes left.
    static std::int64_t GetPropCountByType(PropType type);
    // For UnLimitEnergy, `count` minutes are added to the time left.
    static void SetPropCountByType(PropType type, std::int64_t count);
    static bool IsPropUnLock(PropType type);

    static int IcePropCount() { return Count(PropType::Ice); }
    static int MeteoritePropCount() { return Count(PropType::Meteorite); }
    static int LaserPropCount() { return Count(PropType::Laser); }
    static int LineOfSightPropCount() { return Count(PropType::LineOfSight); }
    static int HourGlassPropCount() { return Count(PropType::HourGlass); }
    static int BombPropCount() { return Count(PropType::Bomb); }
    static void SetIcePropCount(int count) { SetPropCountByType(PropType::Ice, count); }
    static void SetMeteoritePropCount(int count) { SetPropCountByType(PropType::Meteorite, count); }
    static void SetLaserPropCount(int count) { SetPropCountByType(PropType::Laser, count); }
    static void SetLineOfSightPropCount(int count) { SetPropCountByType(PropType::LineOfSight, count); }
    static void SetHourGlassPropCount(int count) { SetPropCountByType(PropType::HourGlass, count); }
    static void SetBombPropCount(int count) { SetPropCountByType(PropType::Bomb, count); }

    // Whether the cloud knew nothing of this player; in memory only.
    static bool IsCanGetNewReward();
    static void SetIsCanGetNewReward(bool canGet);
    // The once-only gate of the new-player reward; true on a fresh installation.
    static bool IsCanGetNewRewardLocal();
    static void SetIsCanGetNewRewardLocal(bool canGet);

   private:
    static int Count(PropType type) { return static_cast<int>(GetPropCountByType(type)); }
  };

  class Award {
   public:
    // Grants the awards and shows them in GetAwardForm, after the rewards that are showing or waiting.
    static void GetAward(Awards awards, bool canDouble);
    // Shows the next reward that waits, unless one is showing; GetAwardForm calls it as it closes.
    static void ShowWaitingAward();
    // While a procedure closes its forms, the rewards that wait stay for the next lobby to show.
    static void HoldWaitingAwards(bool isHeld);
    // Shows awards that were granted earlier in GetAwardForm, likewise in turn.
    static void ShowGranted(Awards awards, bool canDouble);
    // Of the amounts, only energy fires OnPropAmountChangeEventArgs: the bars follow as the rewards fly in.
    static void GetAwardNoPop(const Awards& awards);
    // Has the bars show the amounts that are stored.
    static void Announce(PropType type);
    static void Announce(const Awards& awards);
    // For a reward that is neither shown nor flown.
    static void GetAwardAnnounced(const Awards& awards);
    // Grants the awards and opens TreasureChestForm, which shows them.
    static void GetTreasureChest(Awards awards, bool isOpenGetAward);
  };
};

}  // namespace orvane
