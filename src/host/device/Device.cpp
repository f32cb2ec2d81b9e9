/*
 * Answers the game's questions about the machine from the environment, the kernel and SDL. The
 * constructor settles the data folder and the headless flag once; most answers are worked out
 * afresh on each call. Calls that depend on the flag or leave a trace, such as OpenUrl, go through
 * the one Device that Get returns, so it must exist before them.
 */
#include "host/device/Device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <linux/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>

#include "host/core/Console.h"
#include "host/device/Digest.h"
#include "host/device/Files.h"

namespace orvane {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string DefaultDataFolder(bool isEditor) {
  const std::string name = isEditor ? "/orvane-editor" : "/orvane";
  // A relative XDG_DATA_HOME is ignored, as it would move the saves with the working directory.
  // Without it, a HOME of /home/a gives /home/a/.local/share/orvane, and an empty HOME falls back
  // to the working directory.
  if (const std::string home = Environment("XDG_DATA_HOME"); home.starts_with('/')) return home + name;
  const std::string home = Environment("HOME");
  return (home.empty() ? "." : home) + "/.local/share" + name;
}

utsname SystemName() {
  utsname name{};
  uname(&name);
  return name;
}

bool HasNetworkInterface() {
  ifaddrs* interfaces = nullptr;
  // When the interfaces cannot be listed, the machine counts as online rather than cut off.
  if (getifaddrs(&interfaces) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // Loopback is up even on a machine without a network, so it does not count.
    found |= (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return found;
}

}  // namespace

Device::Device(const Options& options)
    : m_DataFolder(options.dataFolder.empty() ? DefaultDataFolder(options.isEditor) : options.dataFolder),
      m_IsHeadless(options.isHeadless) {}

// Follows the kernel's link to the running program, so the answer does not depend on the working
// directory. Throws when the link cannot be read.
std::string Device::ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string Device::UniqueIdentifier() {
  // The machine's id is confidential, so only a salted digest of it leaves the device.
  const std::string path = "/etc/machine-id";
  // The host name stands in when the id file is missing or empty. The prefix, the bytes of the id
  // as read and the cut to 32 of the digest's 64 digits all shape the identifier, so changing one
  // of them gives every machine a new one.
  const std::string machine = Files::Exists(path) ? Files::ReadText(path) : "";
  return Digest::Sha256("orvane/" + (machine.empty() ? SystemName().nodename : machine)).substr(0, 32);
}

std::string Device::Model() {
  const utsname name = SystemName();
  return fmt::format("{} {}", name.sysname, name.machine);
}

std::string Device::Language() {
  // The first matching prefix wins, so the longer Chinese entries must precede the plain one:
  // zh_TW.UTF-8 is traditional, zh_CN.UTF-8 falls through to simplified.
  static constexpr std::pair<std::string_view, const char*> kLanguages[] = {{"zh_TW", "ChineseTraditional"},
                                                                            {"zh_HK", "ChineseTraditional"},
                                                                            {"zh", "ChineseSimplified"},
                                                                            {"ja", "Japanese"},
                                                                            {"ko", "Korean"},
                                                                            {"de", "German"},
                                                                            {"fr", "French"},
                                                                            {"es", "Spanish"},
                                                                            {"it", "Italian"},
                                                                            {"pt", "Portuguese"},
                                                                            {"ru", "Russian"},
                                                                            {"en", "English"},
                                                                            {"C", "English"}};
  std::string locale = "C";
  // Later variables override earlier ones, which gives LC_ALL the last word. With none set, the
  // locale stays C and the language is English.
  for (const char* variable : {"LANG", "LC_MESSAGES", "LC_ALL"}) {
    if (std::string value = Environment(variable); !value.empty()) locale = std::move(value);
  }
  for (const auto& [prefix, name] : kLanguages) {
    if (locale.starts_with(prefix)) return name;
  }
  return "Unknown";
}

bool Device::IsNetworkReachable() {
  const Device& device = Get();
  // A value from SetNetworkReachable beats everything else, even on a headless device.
  return device.m_IsReachable ? *device.m_IsReachable : device.m_IsHeadless || HasNetworkInterface();
}

void Device::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    return Console::Warning(fmt::format("Not a web address: '{}'", url));
  }
  // Recorded before the attempt, so the list also holds addresses that a headless device only logs
  // or that SDL fails to open, but not refused ones.
  Get().m_OpenedUrls.push_back(url);
  if (Get().m_IsHeadless) return Console::Info("Would open " + url);
  if (SDL_OpenURL(url.c_str()) != 0) Console::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace orvane
