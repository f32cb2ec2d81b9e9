#pragma once

#include "framework/ui/GuiForm.h"
#include "playerdata/awards/Awards.h"

namespace orvane {

// The reward of a passed level, taken as it is or doubled for an advert. The lobby does the granting.
class PassForm final : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void PlayOpenSound() override { SoundExtension::PlaySound(SoundType::Success); }

  void OnClickGetBtn() { Take(1); }
  void OnClickAdGetBtn();
  void Take(int factor);

  Handle<Button> adGetBtn;
  Handle<Button> getBtn;
  Handle<SceneObject> awardRoot;
  AssetRef<Template> awardTemplate;

  Awards m_PassLevelAwards;
};

}  // namespace orvane
