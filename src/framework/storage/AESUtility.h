#pragma once

#include <string>
#include <string_view>

namespace orvane::AESUtility {

// Decrypts AES-CBC text; all three arguments are Base64. Throws std::invalid_argument on malformed input.
std::string DecAes(std::string_view sessionKey, std::string_view ivd, std::string_view endata);

}  // namespace orvane::AESUtility
