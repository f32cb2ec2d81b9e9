/*
 * Splits an enumeration's source text into names and values, numbering as the language does: "A, B
 * = 5, C" gives 0, 5 and 6.
 */
#include "host/core/NamedEnum.h"

#include <charconv>

namespace orvane {

std::vector<EnumMember> ParseEnumMembers(std::string_view declaration) {
  constexpr auto kEnd = std::string_view::npos;
  std::vector<EnumMember> members;
  std::int32_t value = 0;
  for (size_t start = 0; (start = declaration.find_first_not_of(", ", start)) != kEnd;) {
    const std::string_view member = declaration.substr(start, declaration.find(',', start) - start);
    if (const size_t equals = member.find('='); equals != kEnd) {
      const std::string_view number = member.substr(member.find_first_not_of("= ", equals));
      std::from_chars(number.data(), number.data() + number.size(), value);
    }
    // The name is a view into `declaration`, whose text must outlive the result.
    members.push_back({member.substr(0, member.find_first_of("= ")), value++});
    start += member.size();
  }
  return members;
}

}  // namespace orvane
