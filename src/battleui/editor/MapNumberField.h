#pragma once

#include <optional>

#include "host/ui/InputField.h"

namespace orvane {

// Beside an input field: reads it as a map's number, and steps that with two buttons.
class MapNumberField final : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  const std::string& GetText() const { return input->GetText(); }
  // Nothing unless the text is a decimal whole number from 1, as maps are numbered.
  std::optional<int> Number() const;
  void SetNumber(int number) { input->SetText(std::to_string(number)); }

 private:
  void OnCreate() override;
  void Step(int by);

  Handle<InputField> input;
  Handle<Button> lessBtn;
  Handle<Button> moreBtn;
};

}  // namespace orvane
