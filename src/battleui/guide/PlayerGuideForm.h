#pragma once

#include "framework/ui/PopUpBase.h"

namespace orvane {

// Explains what is new in a level, with the page "PlayerGuide_<n>". Opened with the PlayerGuideType.
class PlayerGuideForm final : public PopUpBase {
 public:
  void DeclareFields(Fields& fields) override;
  // Ignored during the page's first second.
  void Close() override;

 private:
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  Routine ShowPage(int number);

  Handle<SceneObject> guideRoot;
  double m_OpenTime = 0;
};

}  // namespace orvane
