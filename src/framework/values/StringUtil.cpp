/*
 * Turns numbers into digit lists or sprite text, and wraps the MD5 digest.
 */
#include "framework/values/StringUtil.h"

#include <fmt/core.h>

#include "host/device/Digest.h"

namespace orvane::StringUtil {

std::string DigitToString(std::int64_t digit) {
  std::vector<int> digits;
  DigitToIndexList(digit, digits);
  std::string text;
  // The list starts with the last digit, so it is read backwards.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) text += fmt::format("<sprite={}>", *it);
  return text;
}

void DigitToIndexList(std::int64_t digit, std::vector<int>& indexList) {
  // 120 appends 0 and 2 here and 1 below; 0 skips the loop and still yields one digit. Earlier
  // contents of the list stay.
  for (; digit > 9; digit /= 10) indexList.push_back(static_cast<int>(digit % 10));
  indexList.push_back(static_cast<int>(digit));
}

std::string Md5Sum(std::string_view text) { return Digest::Md5(text); }

}  // namespace orvane::StringUtil
