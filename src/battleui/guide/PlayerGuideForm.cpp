/*
 * Loads the page for the given guide type, puts it under the root and holds the form open for a
 * moment so that it can be read.
 */
#include "battleui/guide/PlayerGuideForm.h"

#include "config/Enums.h"
#include "host/core/Time.h"

namespace orvane {
namespace {

constexpr float kReadingSeconds = 1;

}  // namespace

ORVANE_COMPONENT(PlayerGuideForm);

void PlayerGuideForm::DeclareFields(Fields& fields) {
  PopUpBase::DeclareFields(fields);
  fields.Required("guideRoot", guideRoot);
}

void PlayerGuideForm::OnOpen(const UserData& userData) {
  PopUpBase::OnOpen(userData);
  m_OpenTime = Time::RealNow();
  // The enum's number is part of the asset name, so value 3 loads "PlayerGuide_3" and renumbering
  // would change the pages.
  ShowPage(static_cast<int>(userData.As<PlayerGuideType>()));
}

Routine PlayerGuideForm::ShowPage(int number) {
  const AssetRef<Template> page = co_await Content::Load<Template>(fmt::format("PlayerGuide_{}", number));
  page->Instantiate(guideRoot);
  // Restarts the reading time set in OnOpen, so slow loading doesn't use it up.
  m_OpenTime = Time::RealNow();
}

void PlayerGuideForm::Close() {
  if (Time::RealNow() - m_OpenTime >= kReadingSeconds) GuiForm::Close();
}

void PlayerGuideForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  PopUpBase::OnClose(isShutdown, userData, isPopStack);
  // Otherwise the next page would be added on top of this one.
  guideRoot->DestroyChildren();
}

}  // namespace orvane
