#include "platform/channel/ChannelShortcuts.h"

#include <fmt/format.h>

#include <charconv>

namespace orvane {
namespace {

template <class Number>
std::optional<Number> Parse(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string_view ChannelNameExtensions::ToDisplayString(ChannelSDKManager::ChannelName name) {
  using enum ChannelSDKManager::ChannelName;
  switch (name) {
    case Taptap: return "taptap";
    case Hykb: return "hykb";
    case Guanbao: return "guanbao";
  }
  return "Unknown";
}

void ChannelStorage::SetFloat(Key key, float value) { SetString(key, fmt::to_string(value)); }

int ChannelStorage::GetInt(Key key, int fallback) {
  const std::string text = GetString(key);
  return Parse<int>(text).value_or(Parse<float>(text) ? 0 : fallback);
}

float ChannelStorage::GetFloat(Key key, float fallback) {
  return Parse<float>(GetString(key)).value_or(fallback);
}

}  // namespace orvane
