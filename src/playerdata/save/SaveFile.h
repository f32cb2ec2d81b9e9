#pragma once

#include <fmt/core.h>

#include <functional>
#include <optional>

#include "framework/storage/FileUtil.h"
#include "host/core/TypeName.h"
#include "host/device/SavedFile.h"

namespace orvane {

// The files of the save and of the records, each named after its class.
class SaveFile {
 public:
  template <StoredClass T>
  static std::string NameOf() {
    return std::string(TypeName<T>()) + ".bytes";
  }
  template <StoredClass T>
  static std::string PathOf() {
    return FileUtil::FileRoot() + "/" + NameOf<T>();
  }

  // Null when the file is missing or empty. The save folder has already brought back, as last committed, any
  // file that differed from its commit; one that still cannot be read or is too large is set aside, and an
  // older whole version that the folder kept is read in its place, or else it starts anew. One that cannot
  // be opened (no permission, say) is left where it is and never replaced in this run. The player is told of
  // both.
  template <StoredClass T>
  static std::unique_ptr<T> Read() {
    const std::string path = PathOf<T>();
    for (;;) {
      Reading<T> reading = TryRead<T>(path);
      if (reading.state == State::Unreadable) {
        LeaveUnreplaced(path, reading.problem);
      } else if (reading.state == State::Damaged && SetAside(path, reading.problem)) {
        continue;
      }
      return std::move(reading.object);
    }
  }

  // The same rules for a small file of the save folder that is not a record. `parse` throws when bytes that
  // were read are not the file's whole contents, and the next whole version is tried. Empty when the file is
  // missing, empty, cannot be opened or is damaged.
  template <class T>
  static std::optional<T> ReadParsed(const std::string& path, const std::function<T(const Bytes&)>& parse) {
    std::optional<T> parsed;
    const Bytes bytes = ReadChecked(path, [&](const Bytes& read) { parsed = parse(read); });
    if (bytes.empty()) return std::nullopt;
    return parsed;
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
  enum class State { Missing, Read, Damaged, Unreadable };
  template <StoredClass T>
  struct Reading {
    State state = State::Missing;
    std::unique_ptr<T> object;
    std::string problem;
  };

  template <StoredClass T>
  static Reading<T> TryRead(const std::string& path) {
    if (!FileUtil::IsFileExist(path)) return {};
    const std::uintmax_t size = SizeOf(path);
    if (size > SavedFile::kMostBytes)
      return {State::Damaged, nullptr, fmt::format("it is too large ({} bytes)", size)};
    Bytes bytes;
    try {
      bytes = FileUtil::ReadAllBytes(path);
    } catch (const std::runtime_error& error) {
      return {State::Unreadable, nullptr, error.what()};
    }
    if (bytes.empty()) return {};
    try {
      std::unique_ptr<T> object = BytesToObjectUtil::BytesToObject<T>(bytes);
      if (!object) return {State::Damaged, nullptr, "it holds another class"};
      return {State::Read, std::move(object), {}};
    } catch (const std::runtime_error& error) {
      return {State::Damaged, nullptr, error.what()};
    }
  }

  static Bytes ReadChecked(const std::string& path, const std::function<void(const Bytes&)>& check);
  static std::uintmax_t SizeOf(const std::string& path);
  static void LeaveUnreplaced(const std::string& path, std::string_view reason);
  // Whether another version of the file now stands in its place.
  static bool SetAside(const std::string& path, std::string_view reason);
  static void LogFailure(const std::exception& error);
};

}  // namespace orvane
