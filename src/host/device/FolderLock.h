#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// Another process holds the folder.
struct FolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Keeps other processes off a save folder for as long as it lives: each holds the whole save in memory, so
// two on one folder would commit over each other's progress. The kernel lets go of it when the process dies.
class FolderLock {
 public:
  static constexpr const char* kFileName = ".orvane.lock";

  // Creates the folder when it is missing. Throws FolderInUse when another process holds it. A folder that
  // cannot be written is no failure, as the game plays on without saving: nothing is held then.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool IsHeld() const { return m_Descriptor >= 0; }
  // Holds the lock file that the folder has now, for a folder deleted and made again (or made writable)
  // since; throws FolderInUse when another process took that one first.
  void Renew();

 private:
  // Opens and locks the folder's lock file: 0, or why it could not be locked.
  int Take();

  std::string m_Folder;
  int m_Descriptor = -1;
};

}  // namespace orvane
