#include "host/device/Preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "host/core/Console.h"
#include "host/device/Files.h"
#include "host/device/SaveFolder.h"

namespace orvane {

// One that is damaged is set aside, as a record is; one that cannot be opened is left alone and not replaced.
Preferences::Preferences(const std::string& folder) : m_Path(folder + "/Preferences.json") {
  if (!Files::Exists(m_Path)) return;
  std::string text;
  try {
    if (Files::Size(m_Path) > kMostBytes) throw std::length_error("it is too large");
    text = Files::ReadText(m_Path);
  } catch (const FileError& error) {
    Console::Error(fmt::format("Cannot open {}: {}", m_Path, error.what()));
    if (SaveFolder* saves = SaveFolder::Find(); saves && saves->Contains(m_Path)) saves->Hold(m_Path);
    return;
  } catch (const std::length_error& error) {
    SetAside(error.what());
    return;
  }
  // An empty file is one that the save folder started anew, which holds nothing yet.
  if (text.empty()) return;
  try {
    nlohmann::json::parse(text).get_to(m_Values);
  } catch (const std::exception& error) {
    m_Values.clear();
    SetAside(error.what());
  }
}

void Preferences::SetAside(std::string_view reason) {
  Console::Error(fmt::format("Cannot read {}: {}", m_Path, reason));
  SaveFolder::Tell(SaveFolder::kLostNotice);
  if (SaveFolder* saves = SaveFolder::Find(); saves && saves->Contains(m_Path))
    return saves->SetAside(m_Path);
  try {
    Files::Move(m_Path, m_Path + ".corrupt");
  } catch (const FileError& error) {
    Console::Error(error.what());
  }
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
