#include "host/net/Secret.h"

#include <charconv>

namespace orvane {
namespace {

// Where one character of the secret, spelt in any way, ends when it starts at `at`; npos if it is not there.
size_t PastCharacter(std::string_view text, size_t at, char wanted) {
  if (at >= text.size()) return std::string_view::npos;
  if (text[at] == wanted) return at + 1;
  if (text[at] != '\\') return std::string_view::npos;
  size_t next = text.find_first_not_of('\\', at);
  if (wanted == '\\') return next == std::string_view::npos ? text.size() : next;
  if (next == std::string_view::npos) return next;
  if (text[next] == wanted) return next + 1;
  if (text[next] != 'u' && text[next] != 'U') return std::string_view::npos;
  const std::string_view digits = text.substr(next + 1, 4);
  unsigned code = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, 16);
  const bool isWanted = digits.size() == 4 && error == std::errc() && end == digits.data() + digits.size() &&
                        code == static_cast<unsigned char>(wanted);
  return isWanted ? next + 5 : std::string_view::npos;
}

// Where a spelling of the secret that starts at `at` ends; npos if none starts there.
size_t PastSecret(std::string_view text, size_t at, std::string_view secret) {
  for (const char wanted : secret) {
    at = PastCharacter(text, at, wanted);
    if (at == std::string_view::npos) return at;
  }
  return at;
}

}  // namespace

std::string WithoutSecret(std::string text, std::string_view secret) {
  if (secret.empty()) return text;
  std::string kept;
  kept.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (const size_t past = PastSecret(text, at, secret); past != std::string_view::npos) {
      at = past;
    } else {
      kept += text[at++];
    }
  }
  return kept;
}

}  // namespace orvane
