/*
 * Parses an input field's text as a map number and steps it with two buttons.
 */
#include "battleui/editor/MapNumberField.h"

#include <charconv>

#include "host/content/Fields.h"

namespace orvane {

ORVANE_COMPONENT(MapNumberField);

void MapNumberField::DeclareFields(Fields& fields) {
  fields.Required("input", input);
  fields.Required("lessBtn", lessBtn);
  fields.Required("moreBtn", moreBtn);
}

void MapNumberField::OnCreate() {
  lessBtn->onClick.Add(this, [this] { Step(-1); });
  moreBtn->onClick.Add(this, [this] { Step(1); });
}

std::optional<int> MapNumberField::Number() const {
  const std::string& text = GetText();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that is no digit, so the end is compared too: "12a" is
  // refused, not read as 12.
  if (error != std::errc() || end != text.data() + text.size() || number < 1) return std::nullopt;
  return number;
}

void MapNumberField::Step(int by) {
  // Added in 64 bits so that a step up from INT32_MAX cannot overflow before the clamp. Unreadable
  // text counts as 0, and either button then gives 1.
  SetNumber(static_cast<int>(std::clamp<int64_t>(int64_t{Number().value_or(0)} + by, 1, INT32_MAX)));
}

}  // namespace orvane
