#pragma once

#include <type_traits>

#include "config/StoredNames.h"
#include "playerdata/UserDataManager.h"

namespace orvane {

// Base of the persisted records, which are reached through UserDataManager::LocalData<T>() and write their
// own file whenever they change. A new one is added to the list in AllRecords.h.
//
// Constructors have no side effects, since reading a file runs them too. A record hides these two if it
// needs:
template <class Record>
class LocalData {
 public:
  // Gives a new record the values that depend on the clock or the tables.
  void InitDefaults() {}
  // Brings values that were read from the file into the range of today's tables.
  void BringIntoRange() {}

 protected:
  void Write() const { UserDataManager::UpDateLocalData(static_cast<const Record&>(*this)); }

  template <class T>
  void Store(T& field, std::type_identity_t<T> value) {
    field = std::move(value);
    Write();
  }
};

}  // namespace orvane
