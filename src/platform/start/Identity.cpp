/*
 * Tidies a typed name and identity number, checks their form and works out from the birth date
 * whether the player is an adult. All of it is computed locally; whether the two belong together
 * is not decided here. Run FromTyped before IsValidNumber, which accepts no spaces.
 */
#include "platform/start/Identity.h"

#include <charconv>

#include "framework/values/StringUtil.h"
#include "host/core/DateTime.h"

namespace orvane {
namespace {

constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10X98765432";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void RemoveSpaces(std::string& text) {
  for (const std::string_view space : {" ", "\u3000"}) {
    // The position stays put after an erase, so adjacent spaces go too.
    for (size_t at = 0; (at = text.find(space, at)) != std::string::npos;) text.erase(at, space.size());
  }
}

// UTF-8 sorts as its code points do, and each of these takes three bytes.
bool IsIdeographRun(std::string_view text) {
  if (text.empty() || text.size() % 3 != 0) return false;
  for (; !text.empty(); text.remove_prefix(3)) {
    if (text.substr(0, 3) < "\u4e00" || text.substr(0, 3) > "\u9fa5") return false;
  }
  return true;
}

struct Birthday {
  int year = 0;
  int month = 0;
  int day = 0;
};

// Characters 7 to 14 are the date: 20040229 gives 2004, 2 and 29. A number under 14 characters
// leaves zeros.
Birthday BirthdayOf(std::string_view number) {
  Birthday date;
  if (number.size() < 14) return date;
  std::from_chars(number.data() + 6, number.data() + 10, date.year);
  std::from_chars(number.data() + 10, number.data() + 12, date.month);
  std::from_chars(number.data() + 12, number.data() + 14, date.day);
  return date;
}

bool Judge(int total, char last) {
  // The remainder picks the expected character: a total of 167 leaves 2 when divided by 11, which
  // asks for X.
  return kCheckCharacters[total % kCheckCharacters.size()] == (last == 'x' ? 'X' : last);
}

}  // namespace

Identity Identity::FromTyped(std::string name, std::string number) {
  RemoveSpaces(name);
  RemoveSpaces(number);
  if (!number.empty() && !IsDigit(number.back())) {
    // An input method may give a letter of several bytes.
    while (number.size() > 1 && (number.back() & 0xC0) == 0x80) number.pop_back();
    number.back() = 'X';
  }
  return {std::move(name), std::move(number)};
}

bool Identity::IsValidName(std::string_view name) {
  for (const std::string_view dot : {"·", "•"}) {
    if (const size_t at = name.find(dot); at != std::string_view::npos) {
      // Both sides must hold at least one ideograph, so a dot at either end or a second dot fails.
      return IsIdeographRun(name.substr(0, at)) && IsIdeographRun(name.substr(at + dot.size()));
    }
  }
  return IsIdeographRun(name);
}

bool Identity::IsValidNumber(std::string_view number) {
  if (number.size() != std::size(kWeights) + 1) return false;
  int total = 0;
  for (size_t i = 0; i < std::size(kWeights); ++i) {
    if (!IsDigit(number[i])) return false;
    total += (number[i] - '0') * kWeights[i];
  }
  const auto [year, month, day] = BirthdayOf(number);
  return DateTime::FromDate(year, month, day) && Judge(total, number.back());
}

int Identity::GetAgeByIDCard(std::string_view number) {
  const auto [year, month, day] = BirthdayOf(number);
  auto comingOfAge = DateTime::FromDate(year + kAdultAge, month, day);
  // Born on 29 February.
  if (!comingOfAge) comingOfAge = DateTime::FromDate(year + kAdultAge, month, day - 1);
  return comingOfAge && *comingOfAge < DateTime::Now().Date() ? kAdultAge : 0;
}

// Name and number go into one digest, so the same number under another name is counted apart.
std::string Identity::Key() const { return StringUtil::Md5Sum(name + "/" + number); }

}  // namespace orvane
