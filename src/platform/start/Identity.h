#pragma once

#include <string>

namespace orvane {

// A player's name and citizen identity number, for the real-name check. Neither is ever logged or stored.
struct Identity {
  static constexpr int kAdultAge = 18;

  std::string name;
  std::string number;

  // Without spaces, and with "X" in place of a last character that is no digit.
  static Identity FromTyped(std::string name, std::string number);

  // One run of CJK ideographs, or two joined by a middle dot.
  static bool IsValidName(std::string_view name);
  // By GB 11643-1999: 18 characters, a date of birth that exists, and the right check character.
  static bool IsValidNumber(std::string_view number);
  // kAdultAge from the day after the 18th birthday on, otherwise 0.
  static int GetAgeByIDCard(std::string_view number);

  // What failures are counted under.
  std::string Key() const;
};

}  // namespace orvane
