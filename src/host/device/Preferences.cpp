#include "host/device/Preferences.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "host/core/Console.h"
#include "host/device/Files.h"

namespace orvane {

Preferences::Preferences(const std::string& folder) : m_Path(folder + "/Preferences.json") {
  if (!Files::Exists(m_Path)) return;
  try {
    nlohmann::json::parse(Files::ReadText(m_Path)).get_to(m_Values);
  } catch (const std::exception& error) {
    Console::Error(fmt::format("Cannot read {}: {}", m_Path, error.what()));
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
