#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Bytes.h"

namespace orvane {

struct FileError : std::runtime_error {
  FileError(const std::string& what, int number = 0) : std::runtime_error(what), errorNumber(number) {}
  // The system's error number, when there was one.
  int errorNumber;
};

// Whole-file access to the device's file system. Failures throw FileError, which names the path. Files
// directly in the save folder are written at the end of the frame instead (see SaveFolder), and read as
// written.
class Files {
 public:
  static bool Exists(const std::string& path);
  static bool FolderExists(const std::string& path);

  // Zero for a file that is missing.
  static std::uintmax_t Size(const std::string& path);
  static Bytes Read(const std::string& path);
  static std::string ReadText(const std::string& path);

  // Creates missing folders and replaces the file atomically: after a crash or on a full disk it holds either
  // its old or its new contents. Writing what the file already holds does not touch the disk.
  static void Write(const std::string& path, ByteView bytes);
  static void WriteText(const std::string& path, std::string_view text);

  static void Move(const std::string& from, const std::string& to);
  // A file that is already gone is no failure.
  static void Delete(const std::string& path);

  static void CreateFolder(const std::string& path);
  static void DeleteEmptyFolder(const std::string& path);
  // The sorted names of the files directly in a folder; none when the folder is missing.
  static std::vector<std::string> List(const std::string& folder);
};

}  // namespace orvane
