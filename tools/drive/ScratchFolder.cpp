/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "drive/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>

namespace orvane {

ScratchFolder::ScratchFolder() : path(std::filesystem::temp_directory_path() / "orvane-XXXXXX") {
  // mkdtemp writes the final name into `path` itself.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot create a temporary folder");
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace orvane
