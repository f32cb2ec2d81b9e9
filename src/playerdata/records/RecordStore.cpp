// UserDataManager's cache of records. The templates are instantiated here, once, so that users of a record do
// not compile its codec.

#include "host/core/PerRun.h"
#include "playerdata/records/AllRecords.h"
#include "playerdata/save/SaveFile.h"

namespace orvane {

template <class Record>
Record& UserDataManager::LocalData() {
  static PerRun<std::unique_ptr<Record>> cache;
  if (*cache) return **cache;
  std::unique_ptr<Record> record = SaveFile::Read<Record>();
  if (record) {
    record->BringIntoRange();
  } else {
    record = std::make_unique<Record>();
    record->InitDefaults();
    SaveFile::WriteDefaults(*record);
  }
  return *(*cache = std::move(record));
}

template <class Record>
void UserDataManager::UpDateLocalData(const Record& record) {
  SaveFile::Write(record);
}

#define ORVANE_INSTANTIATE(Record)                                                   \
  template std::add_lvalue_reference_t<Record> UserDataManager::LocalData<Record>(); \
  template void UserDataManager::UpDateLocalData(const Record&);
ORVANE_FOR_EACH_RECORD(ORVANE_INSTANTIATE)

}  // namespace orvane
