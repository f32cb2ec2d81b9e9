#include "playerdata/save/SaveFile.h"

#include <fmt/core.h>

#include "host/core/Console.h"
#include "host/device/Files.h"

namespace orvane {

void SaveFile::SetAside(const std::string& path, std::string_view reason) {
  std::string target = path + ".corrupt";
  for (int number = 2; Files::Exists(target); ++number) target = fmt::format("{}.{}.corrupt", path, number);
  Console::Error(fmt::format("存档无法读取，已移至 {}：{}", target, reason));
  try {
    Files::Move(path, target);
  } catch (const FileError& error) {
    LogFailure(error);
  }
}

void SaveFile::LogFailure(const std::exception& error) {
  Console::Error(fmt::format("存档写入失败：{}", error.what()));
}

}  // namespace orvane
