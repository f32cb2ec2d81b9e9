#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/core/Bytes.h"

namespace orvane {

// The rules that every reader and writer of the player's files share, kept in one place.
namespace SavedFile {

// Larger than any file the game writes; a larger one is set aside unread.
inline constexpr std::uintmax_t kMostBytes = 4 << 20;

enum class Look { Missing, Read, OtherSize, Unopenable };

// Reads nothing of a file whose size already differs from the expected one, which keeps a huge file cheap.
// Anything but a plain file cannot be opened.
Look Read(const std::string& path, Bytes& bytes, std::optional<std::uintmax_t> expected = std::nullopt);
// Whether the plain file at the path holds exactly these bytes.
bool Matches(const std::string& path, ByteView bytes);

// A file that reads as damaged: its bytes are kept aside under a `.corrupt` name. Returns true when the save
// folder had another whole version of it, which now stands in its place to be read instead; otherwise the
// file reads as empty (or is gone) and the player is told that it starts anew.
bool SetAside(const std::string& path);
// A file that could not be opened, though it may be whole: it is never replaced in this run. The player is
// told.
void LeaveUnreplaced(const std::string& path);

}  // namespace SavedFile
}  // namespace orvane
