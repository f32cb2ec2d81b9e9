#pragma once

#include <memory>
#include <string>

#include "framework/storage/BytesToObjectUtil.h"

// Whole local files: the channel's (`IChannelFiles`) on a device, the host's own in the editor.
namespace orvane::FileUtil {

// Callers add "/" and a file name.
std::string FileRoot();
bool IsFileExist(const std::string& path);

// A missing file is logged before the read is tried.
Bytes ReadAllBytes(const std::string& path);
void WriteAllBytes(const std::string& path, ByteView bytes);
inline void CreateAndWriteAllBytes(const std::string& path, ByteView bytes) { WriteAllBytes(path, bytes); }

template <StoredClass T>
std::unique_ptr<T> ReadAllBytes(const std::string& path) {
  return BytesToObjectUtil::BytesToObject<T>(ReadAllBytes(path));
}

template <StoredClass T>
void CreateAndWriteAllBytes(const std::string& path, const T& object) {
  WriteAllBytes(path, BytesToObjectUtil::ObjectToBytes(object));
}

}  // namespace orvane::FileUtil
