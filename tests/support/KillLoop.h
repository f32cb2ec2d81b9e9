#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "host/device/SaveFolder.h"

namespace orvane {

// Runs `work` in a child process and gives its exit code: SaveFolder::kKilledExitCode when a test hook ended
// it as if killed, 0 when it ran through, -1 when it died otherwise.
inline int RunKilled(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    _exit(0);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Kills `work` before each file operation in turn (the first of them is 1) until it runs through undisturbed:
// `prepare` lays out its files before each run, and `check` looks at what each run left. Gives the number of
// the run that went through.
inline int KillBeforeEachOperation(const std::function<void()>& prepare, const std::function<void()>& work,
                                   const std::function<void()>& check) {
  for (int number = 1;; ++number) {
    SCOPED_TRACE(testing::Message() << "killed before operation " << number);
    prepare();
    const int code = RunKilled([&] {
      SaveFolder::ExitBeforeOperation(number);
      work();
    });
    check();
    if (code != SaveFolder::kKilledExitCode) {
      EXPECT_EQ(code, 0);
      return number;
    }
  }
}

// The ways that sync tools, other programs and failing disks damage a file.
struct Damage {
  const char* name;
  std::function<void(const std::string&)> apply;
};

inline std::string BytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "(missing)";
}

inline void PutBytes(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline const std::vector<Damage>& Damages() {
  static const std::vector<Damage> damages = {
      {"emptied", [](const std::string& path) { PutBytes(path, ""); }},
      {"cut in half",
       [](const std::string& path) { PutBytes(path, BytesOf(path).substr(0, BytesOf(path).size() / 2)); }},
      {"garbage of its size",
       [](const std::string& path) { PutBytes(path, std::string(BytesOf(path).size(), '#')); }},
      {"one bit flipped",
       [](const std::string& path) {
         std::string bytes = BytesOf(path);
         bytes[bytes.size() * 2 / 3] ^= 0x04;
         PutBytes(path, bytes);
       }},
      {"grown to 5 MB", [](const std::string& path) { std::filesystem::resize_file(path, 5 << 20); }},
      {"removed", [](const std::string& path) { std::filesystem::remove(path); }},
  };
  return damages;
}

}  // namespace orvane
