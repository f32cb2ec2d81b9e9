/*
 * Works out regenerated energy from elapsed time when the count is read, with no timer of its own.
 * A read turns the full periods since a stored mark into units, moves the mark on and saves.
 * Regeneration starts when spending takes a full stock below the cap, and stops once a read finds
 * the cap reached.
 */
#include "playerdata/records/LocalEnergyData.h"

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/events/EventComponent.h"
#include "framework/events/GameEvents.h"

namespace orvane {
namespace {

int Max() { return GlobalDataTable::Numbers().EnergyMax; }

TimeSpan Periods(std::int64_t count) {
  // Far beyond any real stock, and small enough for the ticks not to overflow.
  constexpr std::int64_t kLimit = std::int64_t{1} << 32;
  return std::chrono::minutes(
      std::clamp(count * GlobalDataTable::Numbers().EnergyRestoreTime, -kLimit, kLimit));
}

}  // namespace

void LocalEnergyData::InitDefaults() {
  m_EnergyCount = GlobalDataTable::Numbers().UserInitEnergyAmount;
  // An end in the past keeps a new record out of unlimited energy.
  m_EndTime = m_NextEnergyTime = DateTime::Now() - std::chrono::days(1);
}

int LocalEnergyData::LoadedPowerCount() const {
  // A period of zero would make the division below fail, so nothing regenerates then.
  if (!m_IsLoadingEnergy || Periods(1) <= TimeSpan::zero()) return 0;
  const std::int64_t periods = (DateTime::Now() - m_NextEnergyTime) / Periods(1);
  return static_cast<int>(std::clamp<std::int64_t>(periods, 0, INT32_MAX));
}

int LocalEnergyData::EnergyCount() {
  if (!m_IsLoadingEnergy) return m_EnergyCount;
  const std::int64_t credited = LoadedPowerCount();
  // At the cap the method goes on even without a credit, to clear the loading flag.
  if (credited == 0 && m_EnergyCount < Max()) return m_EnergyCount;
  // Moves by the credited periods and not to the present, so a part period still counts: with
  // 10-minute periods and 25 minutes gone, 2 units are credited and 5 minutes carry over.
  m_NextEnergyTime = m_NextEnergyTime + Periods(credited);
  m_EnergyCount = static_cast<int>(std::min<std::int64_t>(m_EnergyCount + credited, Max()));
  m_IsLoadingEnergy = m_EnergyCount < Max();
  Write();
  return m_EnergyCount;
}

void LocalEnergyData::SetEnergyCount(int count) {
  const std::int64_t old = m_EnergyCount;
  if (count == old) return;
  if (count < old) {
    if (m_IsLoadingEnergy || old < Max()) {
      m_NextEnergyTime = m_NextEnergyTime + Periods(1);
    } else if (count < Max()) {
      m_IsLoadingEnergy = true;
      m_NextEnergyTime = DateTime::Now() + Periods(std::int64_t{Max()} - count);
    }
  } else if (count > Max()) {
    if (old < Max()) m_NextEnergyTime = DateTime::Now();
    // Also when the stock stood at the cap: the next read would otherwise cut the gain back to it.
    m_IsLoadingEnergy = false;
  } else {
    m_NextEnergyTime = m_NextEnergyTime - Periods(count - old);
  }
  Store(m_EnergyCount, count);
  GameEntry::Event().Fire(OnPropAmountChangeEventArgs::Create(PropType::Energy));
}

void LocalEnergyData::ExtendUnLimitEnergy(int minutes) {
  // With 20 minutes left, extending by 30 gives 50.
  SetEndTime(std::max(m_EndTime, DateTime::Now()) + std::chrono::minutes(minutes));
}

}  // namespace orvane
