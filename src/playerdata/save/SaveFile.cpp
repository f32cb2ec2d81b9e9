#include "playerdata/save/SaveFile.h"

#include <fmt/core.h>

#include "host/core/Console.h"
#include "host/device/Files.h"
#include "host/device/SaveFolder.h"

namespace orvane {

namespace {

constexpr const char* kCannotOpen = "存档文件无法打开，请检查文件权限，本次进度不会保存";
constexpr const char* kRestored = "存档已损坏，已恢复到上一次保存的进度";
constexpr const char* kLost = "存档已损坏，无法恢复，相关进度已重置";

}  // namespace

std::string SaveFile::PreviousOf(const std::string& path) { return SaveFolder::PreviousOf(path); }

std::uintmax_t SaveFile::SizeOf(const std::string& path) { return Files::Size(path); }

void SaveFile::Hold(const std::string& path, std::string_view reason) {
  Console::Error(fmt::format("存档无法打开，保持原样：{}", reason));
  if (SaveFolder* saves = SaveFolder::Find()) saves->Hold(path);
  SaveFolder::Tell(kCannotOpen);
}

void SaveFile::Restored(const std::string& path) {
  Console::Info(fmt::format("已从上一代存档恢复 {}", path));
  SaveFolder::Tell(kRestored);
}

void SaveFile::Lost(const std::string& path) {
  Console::Info(fmt::format("{} 没有可用的上一代存档", path));
  SaveFolder::Tell(kLost);
}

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
