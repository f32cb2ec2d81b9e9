#include "framework/storage/FileUtil.h"

#include "framework/core/Bridges.h"
#include "framework/log/Log.h"
#include "host/device/Device.h"
#include "host/device/Files.h"
#include "host/engine/Application.h"

namespace orvane::FileUtil {
namespace {

// Null when the host's own files are to be used.
IChannelFiles* Channel() {
  IChannelFiles* channel = IChannelFiles::Find();
  return channel && !Application::IsEditor() ? channel : nullptr;
}

}  // namespace

std::string FileRoot() {
  return Channel() ? Channel()->GetPersistentDataPath() : Device::PersistentDataPath();
}

bool IsFileExist(const std::string& path) {
  return Channel() ? Channel()->ExistsFile(path) : Files::Exists(path);
}

Bytes ReadAllBytes(const std::string& path) {
  if (!IsFileExist(path)) Log::Error("文件不存在：" + path);
  return Channel() ? Channel()->ReadAllBytes(path) : Files::Read(path);
}

void WriteAllBytes(const std::string& path, ByteView bytes) {
  Channel() ? Channel()->WriteAllBytes(path, bytes) : Files::Write(path, bytes);
}

}  // namespace orvane::FileUtil
