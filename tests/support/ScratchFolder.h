#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace orvane {

// A temporary folder that goes when this does.
struct ScratchFolder {
  ScratchFolder() { mkdtemp(path.data()); }
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  std::string operator/(const std::string& name) const { return path + "/" + name; }

  std::string path = std::filesystem::temp_directory_path() / "orvane-test-XXXXXX";
};

}  // namespace orvane
