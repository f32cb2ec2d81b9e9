#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::StringUtil {

// The number as inline sprites for a digit label: 120 gives "<sprite=1><sprite=2><sprite=0>".
std::string DigitToString(std::int64_t digit);
// Appends the decimal digits, least significant first; a negative number is appended whole.
void DigitToIndexList(std::int64_t digit, std::vector<int>& indexList);

// The MD5 digest as 32 lower-case hex digits.
std::string Md5Sum(std::string_view text);
inline std::string MD5Encrypt(std::string_view text) { return Md5Sum(text); }

}  // namespace orvane::StringUtil
