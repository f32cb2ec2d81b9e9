#include "playerdata/save/SaveFile.h"

#include <fmt/core.h>

#include "host/core/Console.h"
#include "host/device/Files.h"
#include "host/device/SaveFolder.h"

namespace orvane {

namespace {

constexpr const char* kCannotOpen = "存档无法打开，请检查文件权限";
constexpr const char* kRestored = "存档已损坏，已恢复上次的进度";
constexpr const char* kLost = "存档已损坏，相关进度已重置";

}  // namespace

std::string SaveFile::PreviousOf(const std::string& path) { return SaveFolder::PreviousOf(path); }

std::uintmax_t SaveFile::SizeOf(const std::string& path) { return Files::Size(path); }

Bytes SaveFile::ReadChecked(const std::string& path, const std::function<void(const Bytes&)>& check,
                            bool takePrevious) {
  std::string problem;
  const auto attempt = [&](const std::string& from, Bytes& bytes) {
    if (!FileUtil::IsFileExist(from)) return State::Missing;
    if (const std::uintmax_t size = SizeOf(from); size > kMostBytes) {
      problem = fmt::format("it is too large ({} bytes)", size);
      return State::Damaged;
    }
    try {
      bytes = FileUtil::ReadAllBytes(from);
    } catch (const std::runtime_error& error) {
      problem = error.what();
      return State::Unreadable;
    }
    if (bytes.empty()) return State::Missing;
    try {
      check(bytes);
      return State::Read;
    } catch (const std::exception& error) {
      problem = error.what();
      return State::Damaged;
    }
  };

  Bytes bytes;
  switch (attempt(path, bytes)) {
    case State::Read: return bytes;
    case State::Missing: return {};
    case State::Unreadable: Hold(path, problem); return {};
    case State::Damaged: break;
  }
  SetAside(path, problem);
  Bytes previous;
  if (takePrevious && attempt(PreviousOf(path), previous) == State::Read) {
    FileUtil::WriteAllBytes(path, previous);
    Restored(path);
    return previous;
  }
  Lost(path);
  return {};
}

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
