/*
 * Reads the player's files, reporting why a read failed, and deals with files that cannot be used.
 * Matches builds on Read, while SetAside and LeaveUnreplaced go through the SaveFolder when it
 * contains the path and end by telling the player.
 */
#include "host/device/SavedFile.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "host/core/Console.h"
#include "host/device/Descriptor.h"
#include "host/device/SaveFolder.h"

namespace orvane::SavedFile {

Look Read(const std::string& path, Bytes& bytes, std::optional<std::uintmax_t> expected) {
  bytes.clear();
  struct stat status{};
  // lstat does not follow a symbolic link, so a link fails the plain file test below even when it
  // points to a plain file.
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT ? Look::Missing : Look::Unopenable;
  if (!S_ISREG(status.st_mode)) return Look::Unopenable;
  if (expected && static_cast<std::uintmax_t>(status.st_size) != *expected) return Look::OtherSize;
  const Descriptor file(path, O_RDONLY);
  // The file can vanish between lstat and the opening, so ENOENT is sorted out a second time.
  if (!file.IsOpen()) return errno == ENOENT ? Look::Missing : Look::Unopenable;
  return file.ReadAll(bytes) ? Look::Read : Look::Unopenable;
}

bool Matches(const std::string& path, ByteView bytes) {
  Bytes present;
  return Read(path, present, bytes.size()) == Look::Read && std::ranges::equal(present, bytes);
}

bool SetAside(const std::string& path) {
  if (SaveFolder* saves = SaveFolder::Find(); saves && saves->Contains(path)) {
    if (saves->SetAside(path)) return true;
  } else if (std::rename(path.c_str(), (path + ".corrupt").c_str()) != 0 && errno != ENOENT) {
    Console::Error(fmt::format("cannot set {} aside", path));
  }
  SaveFolder::Tell(SaveNotice::Lost);
  return false;
}

void LeaveUnreplaced(const std::string& path) {
  if (SaveFolder* saves = SaveFolder::Find(); saves && saves->Contains(path)) saves->LeaveUnreplaced(path);
  SaveFolder::Tell(SaveNotice::CannotOpen);
}

}  // namespace orvane::SavedFile
