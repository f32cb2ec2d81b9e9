#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/core/Service.h"

namespace orvane {

// Texts by key, kept in one file in the given folder. Every change is saved at once.
class Preferences : public Service<Preferences> {
 public:
  // A file that cannot be read counts as empty.
  explicit Preferences(const std::string& folder);

  static constexpr std::uintmax_t kMostBytes = 4 << 20;

  static bool HasKey(const std::string& key) { return Get().m_Values.contains(key); }
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

 private:
  void SetAside(std::string_view reason);

  std::string m_Path;
  std::map<std::string, std::string> m_Values;
};

}  // namespace orvane
