#pragma once

#include "framework/storage/FileUtil.h"
#include "host/core/TypeName.h"

namespace orvane {

// The files of the save and of the records, each named after its class.
class SaveFile {
 public:
  template <StoredClass T>
  static std::string PathOf() {
    return FileUtil::FileRoot() + "/" + std::string(TypeName<T>()) + ".bytes";
  }

  // Null when the file is missing or empty. One that cannot be read is set aside, and counts as missing.
  template <StoredClass T>
  static std::unique_ptr<T> Read() {
    const std::string path = PathOf<T>();
    if (!FileUtil::IsFileExist(path)) return nullptr;
    try {
      const Bytes bytes = FileUtil::ReadAllBytes(path);
      if (bytes.empty()) return nullptr;
      std::unique_ptr<T> object = BytesToObjectUtil::BytesToObject<T>(bytes);
      if (!object) SetAside(path, "it holds another class");
      return object;
    } catch (const std::runtime_error& error) {
      SetAside(path, error.what());
      return nullptr;
    }
  }

  template <StoredClass T>
  static void Write(const T& object) {
    FileUtil::CreateAndWriteAllBytes(PathOf<T>(), object);
  }

  // Writes a new object. Defaults can be made again, so a full disk is only logged and the game still starts.
  template <StoredClass T>
  static void WriteDefaults(const T& object) {
    try {
      Write(object);
    } catch (const std::runtime_error& error) {
      LogFailure(error);
    }
  }

 private:
  static void SetAside(const std::string& path, std::string_view reason);
  static void LogFailure(const std::exception& error);
};

}  // namespace orvane
