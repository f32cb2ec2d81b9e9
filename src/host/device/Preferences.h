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

  static bool HasKey(const std::string& key) { return Get().m_Values.contains(key); }
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

 private:
  // Whether an older whole version now stands in its place.
  bool SetAside(std::string_view reason);
  // Whether it must be read again, as another version of it now stands in its place.
  bool Load();

  std::string m_Path;
  std::map<std::string, std::string> m_Values;
};

}  // namespace orvane
