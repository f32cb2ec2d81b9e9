#include "host/device/Preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "host/core/Console.h"
#include "host/device/Files.h"
#include "host/device/SavedFile.h"

namespace orvane {

// One that is damaged is set aside, as a record is, and an older whole version of it read instead when the
// save folder has one; one that cannot be opened is left alone and not replaced.
Preferences::Preferences(const std::string& folder) : m_Path(folder + "/Preferences.json") {
  while (Load()) m_Values.clear();
}

bool Preferences::Load() {
  if (!Files::Exists(m_Path)) return false;
  std::string text;
  try {
    if (Files::Size(m_Path) > SavedFile::kMostBytes) throw std::length_error("it is too large");
    text = Files::ReadText(m_Path);
  } catch (const FileError& error) {
    Console::Error(fmt::format("Cannot open {}: {}", m_Path, error.what()));
    SavedFile::LeaveUnreplaced(m_Path);
    return false;
  } catch (const std::length_error& error) {
    return SetAside(error.what());
  }
  // An empty file is one that the save folder started anew, which holds nothing yet.
  if (text.empty()) return false;
  try {
    nlohmann::json::parse(text).get_to(m_Values);
    return false;
  } catch (const std::exception& error) {
    return SetAside(error.what());
  }
}

bool Preferences::SetAside(std::string_view reason) {
  Console::Error(fmt::format("Cannot read {}: {}", m_Path, reason));
  return SavedFile::SetAside(m_Path);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return HasKey(key) ? Get().m_Values.at(key) : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  Get().m_Values[key] = value;
  Save();
}

void Preferences::DeleteKey(const std::string& key) {
  Get().m_Values.erase(key);
  Save();
}

void Preferences::DeleteAll() {
  Get().m_Values.clear();
  Save();
}

void Preferences::Save() {
  using Json = nlohmann::json;
  Files::WriteText(Get().m_Path, Json(Get().m_Values).dump(2, ' ', false, Json::error_handler_t::replace));
}

}  // namespace orvane
