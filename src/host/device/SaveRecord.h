#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "host/core/Bytes.h"

namespace orvane {

// What a file of the save folder must hold: its size and SHA-256.
struct SaveEntry {
  std::uintmax_t size = 0;
  std::string hash;
  bool operator==(const SaveEntry&) const = default;
};

// What every file of the folder held at a commit, by name. On disk (`commit.record`) it is a line
// `SIZE HASH NAME` for each file, then `check HASH` over those lines, which tells a cut or damaged record.
using SaveRecord = std::map<std::string, SaveEntry>;

namespace SaveRecordFormat {

SaveEntry EntryOf(ByteView bytes);
std::string TextOf(const SaveRecord& record);
// Null unless the record is whole. An entry whose name `accepts` refuses is left out and logged: a record
// may come from anywhere, and names nothing but the game's own files in its own folder.
std::optional<SaveRecord> Parse(ByteView bytes, const std::function<bool(const std::string&)>& accepts);

// A name of a file directly in the folder: no separator, nothing that leaves it.
bool IsPlainName(std::string_view name);
// The folder's own bookkeeping, which no record lists: copies, generations, set-aside and temporary files,
// the journal, the record, the lock.
bool IsSideName(std::string_view name);

}  // namespace SaveRecordFormat
}  // namespace orvane
