#pragma once

#include "config/map/LevelPointsData.h"
#include "host/streams/ObjectStream.h"
#include "playerdata/records/AllRecords.h"
#include "playerdata/save/PlayerData.h"

namespace orvane {

// Calls `visit(std::type_identity<T>())` for every class that is the root of a stored file.
void ForEachStoredRoot(auto&& visit) {
  visit(std::type_identity<LevelPointsData>());
  visit(std::type_identity<PlayerData>());
#define ORVANE_VISIT(Record) visit(std::type_identity<Record>());
  ORVANE_FOR_EACH_RECORD(ORVANE_VISIT)
#undef ORVANE_VISIT
}

// What must hold for any bytes: they are refused with a StreamError, or give an object that survives being
// written and read again.
inline bool IsHandledSoundly(ByteView bytes) {
  bool isAccepted = false;
  bool isSound = true;
  try {
    const GraphReader reader(bytes);
    ForEachStoredRoot([&]<class T>(std::type_identity<T>) {
      if (!reader.IsInstance(reader.Root(), T::kStoredName.name)) return;
      const Bytes written = WriteObjectStream(*ReadObjectStream<T>(bytes));
      isAccepted = true;
      isSound = WriteObjectStream(*ReadObjectStream<T>(written)) == written;
    });
  } catch (const StreamError&) {
    return !isAccepted;
  }
  return isSound;
}

}  // namespace orvane
