#pragma once

#include "host/core/DateTime.h"
#include "playerdata/records/LocalData.h"

namespace orvane {

// The energy that levels cost, its regeneration, and the period in which levels are free.
class LocalEnergyData : public LocalData<LocalEnergyData> {
 public:
  void InitDefaults();

  // Credits what has regenerated since the last read.
  int EnergyCount();
  // A change fires OnPropAmountChangeEventArgs.
  void SetEnergyCount(int count);
  // The units that have regenerated and are not yet credited.
  int LoadedPowerCount() const;

  bool IsUnLimitEnergy() const { return m_EndTime > DateTime::Now(); }
  // Counts from now when the free period has already ended.
  void ExtendUnLimitEnergy(int minutes);

  DateTime EndTime() const { return m_EndTime; }
  void SetEndTime(DateTime value) { Store(m_EndTime, value); }
  DateTime NextEnergyTime() const { return m_NextEnergyTime; }
  void SetNextEnergyTime(DateTime value) { Store(m_NextEnergyTime, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalEnergyData");
  static void DescribeFields(auto&& field) {
    field("m_EndTime", &LocalEnergyData::m_EndTime);
    field("m_NextEnergyTime", &LocalEnergyData::m_NextEnergyTime);
    field("m_EnergyCount", &LocalEnergyData::m_EnergyCount);
    field("m_IsLoadingEnergy", &LocalEnergyData::m_IsLoadingEnergy);
  }

 private:
  DateTime m_EndTime;         // Of unlimited energy.
  DateTime m_NextEnergyTime;  // One unit regenerates for each full period after this mark.
  int m_EnergyCount = 0;
  bool m_IsLoadingEnergy = false;
};

}  // namespace orvane
