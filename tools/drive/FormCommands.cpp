// The commands that work with forms.

#include "drive/Driver.h"
#include "framework/GameEntry.h"

namespace orvane {
namespace {

bool IsShown(std::string_view form) {
  return GameEntry::IsInitialized() && GameEntry::UI().Manager().HasUIForm(form);
}

// So that the form is seen, yet a toast or the wait overlay still covers it.
std::string_view FrontGroupInUse() {
  for (const std::string_view group : {UIGroup::PopUp, UIGroup::Main}) {
    if (GameEntry::UI().GetUIGroup(group)->UIFormCount() > 0) return group;
  }
  return UIGroup::Base;
}

const DriveCommand kForms("forms", [](Driver& driver, DriveArguments&) {
  std::string line = "forms:";
  if (GameEntry::IsInitialized()) {
    for (const UIFormGroup& group : GameEntry::UI().Manager().GetAllUIGroups()) {
      for (auto form = group.Forms().rbegin(); form != group.Forms().rend(); ++form)
        line += " " + (*form)->UIFormAssetName();
    }
  }
  driver.Print(line);
});

const DriveCommand kUntil("until", [](Driver& driver, DriveArguments& arguments) {
  const std::string form = arguments.Word();
  driver.RunUntil([&] { return IsShown(form); }, form, arguments.IsEmpty() ? 60 : arguments.Seconds());
});

const DriveCommand kGone("gone", [](Driver& driver, DriveArguments& arguments) {
  const std::string form = arguments.Word();
  const auto isGone = [&] {
    return !GameEntry::IsInitialized() || (!IsShown(form) && !GameEntry::UI().IsFormOpen(form));
  };
  driver.RunUntil(isGone, form + " to close");
});

const DriveCommand kOpen("open", [](Driver& driver, DriveArguments& arguments) {
  const std::string form = arguments.Word();
  driver.RunUntil(SoundExtension::IsInitialized, "the launch");
  const int errors = driver.ErrorCount();
  GameEntry::UI().OpenUIForm(form, {},
                             arguments.IsEmpty() ? std::string(FrontGroupInUse()) : arguments.Word());
  driver.RunUntil([&] { return !GameEntry::UI().Manager().IsLoadingUIForm(form); }, form);
  // While the loader's screen is up it handles errors itself, so they would not end the run.
  if (driver.ErrorCount() != errors) throw DriveError(driver.LastError());
});

}  // namespace
}  // namespace orvane
