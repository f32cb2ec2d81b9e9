/*
 * Carries out whole-file operations, asking the save folder first whenever a path lies in it.
 * There Write only stages the bytes, and Read, Size and Exists prefer what the folder holds in
 * memory to the disk. Other files are written at once through a temporary file and a rename. Move
 * and Delete act on the disk directly, so they also keep the save folder's memory in step.
 */
#include "host/device/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/device/Descriptor.h"
#include "host/device/SaveFolder.h"
#include "host/device/SavedFile.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, so a caller that makes another system call after
// the failure must save the number and pass it.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
  throw FileError(fmt::format("cannot {} {}: {}", action, path, std::strerror(error)), error);
}

// The save folder when the path names a file in it.
SaveFolder* SavesOf(const std::string& path) {
  SaveFolder* saves = SaveFolder::Find();
  return saves && saves->Contains(path) ? saves : nullptr;
}

}  // namespace

bool Files::Exists(const std::string& path) {
  if (SaveFolder* saves = SavesOf(path); saves && saves->Reading(path)) return true;
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool Files::FolderExists(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::uintmax_t Files::Size(const std::string& path) {
  if (SaveFolder* saves = SavesOf(path)) {
    if (const Bytes* staged = saves->Reading(path)) return staged->size();
  }
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  // On an error file_size returns the largest value, not zero.
  return error ? 0 : size;
}

Bytes Files::Read(const std::string& path) {
  if (SaveFolder* saves = SavesOf(path)) {
    // A copy, as the next commit clears the staged bytes that the pointer refers to.
    if (const Bytes* staged = saves->Reading(path)) return *staged;
  }
  const Descriptor file(path, O_RDONLY);
  Bytes bytes;
  if (!file.IsOpen() || !file.ReadAll(bytes)) Fail("read", path);
  return bytes;
}

std::string Files::ReadText(const std::string& path) { return std::string(AsText(Read(path))); }

void Files::Write(const std::string& path, ByteView bytes) {
  if (SaveFolder* saves = SavesOf(path)) return saves->Stage(path, bytes);
  if (SavedFile::Matches(path, bytes)) return;
  // Made absolute first, because a bare file name has an empty parent path.
  const std::string folderPath = fs::absolute(path).parent_path();
  CreateFolder(folderPath);

  // The temporary name is fixed so that crashes leave no growing litter; the lock keeps a second copy of the
  // game from using it at the same time.
  const Descriptor folder(folderPath, O_RDONLY | O_DIRECTORY);
  // Waits for any other holder. The lock goes when the descriptor closes at the end of the
  // function, after the rename; a folder that cannot be opened is written without it.
  if (folder.IsOpen()) flock(folder.Number(), LOCK_EX);
  const std::string temporary = path + ".tmp";
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  // The contents must reach the disk before the rename, or a crash could leave the new name on an
  // incomplete file.
  if (!file.IsOpen() || !file.WriteAll(bytes) || fsync(file.Number()) != 0 ||
      rename(temporary.c_str(), path.c_str()) != 0) {
    // Saved first, as unlink may overwrite errno.
    const int error = errno;
    unlink(temporary.c_str());
    Fail("write", path, error);
  }
}

void Files::WriteText(const std::string& path, std::string_view text) { Write(path, AsBytes(text)); }

void Files::Move(const std::string& from, const std::string& to) {
  // The rename moves what is on disk, so staged bytes have to get there first.
  if (SaveFolder* saves = SavesOf(from); saves && saves->Staged(from)) saves->Commit();
  // Bytes still staged for the target would otherwise replace the moved file at the next commit.
  if (SaveFolder* saves = SavesOf(to)) saves->Forget(to);
  if (rename(from.c_str(), to.c_str()) != 0) Fail("move", from);
  // Only after the rename has succeeded, so that a failed move leaves the source in the save
  // record.
  if (SaveFolder* saves = SavesOf(from)) saves->Forget(from);
}

void Files::Delete(const std::string& path) {
  // A version still staged or remembered would be written back by a later commit.
  if (SaveFolder* saves = SavesOf(path)) saves->Forget(path);
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void Files::CreateFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) Fail("create", path, error.value());
}

void Files::DeleteEmptyFolder(const std::string& path) {
  if (rmdir(path.c_str()) != 0) Fail("delete", path);
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code passed, a folder that cannot be opened gives an empty range instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) names.push_back(entry.path().filename());
  }
  // The file system lists entries in no particular order.
  std::ranges::sort(names);
  return names;
}

}  // namespace orvane
