/*
 * Reads a small save file through a caller's check, falling back to older versions when it is
 * damaged, and reports failures on the console.
 */
#include "playerdata/save/SaveFile.h"

#include <fmt/core.h>

#include "host/core/Console.h"
#include "host/device/Files.h"

namespace orvane {

std::uintmax_t SaveFile::SizeOf(const std::string& path) { return Files::Size(path); }

Bytes SaveFile::ReadChecked(const std::string& path, const std::function<void(const Bytes&)>& check) {
  // Goes round again only after SetAside has put another version in place.
  for (;;) {
    if (!FileUtil::IsFileExist(path)) return {};
    Bytes bytes;
    try {
      if (const std::uintmax_t size = SizeOf(path); size > SavedFile::kMostBytes)
        throw std::length_error(fmt::format("it is too large ({} bytes)", size));
      try {
        bytes = FileUtil::ReadAllBytes(path);
      } catch (const std::runtime_error& error) {
        // Caught here so that a file that cannot be opened never reaches the outer handler, which
        // would set it aside as damaged.
        LeaveUnreplaced(path, error.what());
        return {};
      }
      // An empty file skips the check and is returned as empty, just like a missing one.
      if (!bytes.empty()) check(bytes);
      return bytes;
    } catch (const std::exception& error) {
      if (!SetAside(path, error.what())) return {};
    }
  }
}

void SaveFile::LeaveUnreplaced(const std::string& path, std::string_view reason) {
  Console::Error(fmt::format("存档无法打开，保持原样：{}", reason));
  SavedFile::LeaveUnreplaced(path);
}

bool SaveFile::SetAside(const std::string& path, std::string_view reason) {
  Console::Error(fmt::format("存档无法读取：{}", reason));
  return SavedFile::SetAside(path);
}

void SaveFile::LogFailure(const std::exception& error) {
  Console::Error(fmt::format("存档写入失败：{}", error.what()));
}

}  // namespace orvane
