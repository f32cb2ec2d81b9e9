/*
 * Checks that a folder's lock is taken whatever lies at the lock file's path, that it is released
 * with its object, and that a second taker waits a while before it fails. An flock lock belongs to
 * the opened file and not to the process, so two separate opens compete even here, and one process
 * can play both copies of the game.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "drive/ScratchFolder.h"
#include "host/core/Console.h"
#include "host/device/FolderLock.h"
#include "support/PlayerPermissions.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// Whether some process holds the folder's lock file, as another copy of the game would find it.
bool IsLocked(const std::string& folder) {
  // A link is not followed: if one were still in the lock file's place, the open would fail and
  // the folder would count as unlocked.
  const int descriptor = open((folder + "/" + FolderLock::kFileName).c_str(), O_RDONLY | O_NOFOLLOW);
  if (descriptor < 0) return false;
  // The probe does not wait, and errno is read just when flock has failed. If the probe does get
  // the lock, the close below gives it back.
  const bool isLocked = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(descriptor);
  return isLocked;
}

TEST(FolderLockTest, WhateverStandsInTheLockFilesPlaceTheFolderIsLocked) {
  const Console console;
  const ScratchFolder outside;
  const std::string target = outside / "victim.txt";
  // Each case lays something different at the lock's path. The folder has a child, so removing it
  // as an empty directory would fail.
  const struct {
    const char* name;
    std::function<void(const std::string&)> lay;
  } cases[] = {
      {"nothing", [](const std::string&) {}},
      {"a lock file only its owner may write",
       [](const std::string& path) {
         std::ofstream(path) << "";
         fs::permissions(path, fs::perms::owner_read);
       }},
      {"a link to another file", [&](const std::string& path) { fs::create_symlink(target, path); }},
      {"a dangling link", [&](const std::string& path) { fs::create_symlink(outside / "none", path); }},
      {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }},
      {"a pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); }},
  };
  for (const auto& [name, lay] : cases) {
    SCOPED_TRACE(name);
    // Written anew for each case, so damage done in one cannot show up in the next.
    std::ofstream(target) << "keep";
    const ScratchFolder folder;
    const std::string path = folder / FolderLock::kFileName;
    // Laid out before the player's permissions apply, while the lock below is taken under them.
    lay(path);
    {
      const PlayerPermissions asAPlayer;
      const FolderLock lock(folder.path);
      EXPECT_TRUE(lock.IsHeld());
      EXPECT_TRUE(IsLocked(folder.path));
    }
    // The end of the block destroyed the lock, which must free the folder.
    EXPECT_FALSE(IsLocked(folder.path));
    std::ifstream kept(target);
    // The link's target must be neither emptied nor written to, and the dangling link must not
    // cause its target to be created.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
    EXPECT_FALSE(fs::exists(outside / "none"));
  }
}

// The kernel lets go of a killed process's lock a moment after it ends.
TEST(FolderLockTest, AStartRightAfterAnotherEndsWaitsForItsLockAndOnlyThenGivesUp) {
  const Console console;
  const ScratchFolder folder;
  // The test locks the file itself, in the role of the copy that is about to end.
  const int descriptor = open((folder / FolderLock::kFileName).c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(descriptor, LOCK_EX), 0);
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Closing the one descriptor of this open lets go of the lock, while the constructor below is
    // still waiting on the main thread.
    close(descriptor);
  });
  // This lock is a temporary and ends with the statement, which leaves the file free for the next
  // part.
  EXPECT_TRUE(FolderLock(folder.path).IsHeld());
  letGo.join();

  // Opened without O_CREAT, so the lock file has to remain after its lock is released.
  const int other = open((folder / FolderLock::kFileName).c_str(), O_RDWR);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(FolderLock{folder.path}, FolderInUse);
  // The holder never lets go this time, and giving up before the full patience has passed would be
  // a failure.
  EXPECT_GE(std::chrono::steady_clock::now() - start, FolderLock::kPatience);
  close(other);
}

}  // namespace
}  // namespace orvane
