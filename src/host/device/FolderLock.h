#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace orvane {

// Another process holds the folder; the game words it for the player.
struct FolderInUse : std::runtime_error {
  explicit FolderInUse(const std::string& folder)
      : std::runtime_error("another process holds " + folder), folder(folder) {}
  std::string folder;
};

// Keeps other processes off a save folder for as long as it lives: each holds the whole save in memory, so
// two on one folder would commit over each other's progress. The kernel lets go of it when the process dies.
class FolderLock {
 public:
  static constexpr const char* kFileName = ".orvane.lock";
  // A process just killed may not have let go yet.
  static constexpr auto kPatience = std::chrono::seconds(1);

  // Creates the folder when it is missing. Throws FolderInUse when another process holds it. A folder that
  // cannot be written is no failure, as the game plays on without saving: nothing is held then. A lock file
  // that is a link or anything but a plain file is replaced.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool IsHeld() const { return m_Descriptor >= 0; }
  // Holds the lock file that the folder has now, for a folder deleted and made again (or made writable)
  // since; throws FolderInUse when another process took that one first.
  void Renew();

 private:
  // Opens and locks the folder's lock file: 0, or why it could not be locked. Patient, it waits a while for
  // another process to let go.
  int Take(bool isPatient);
  int Open(const std::string& path);

  std::string m_Folder;
  int m_Descriptor = -1;
};

}  // namespace orvane
