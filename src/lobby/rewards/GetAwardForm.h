#pragma once

#include "lobby/rewards/AwardList.h"
#include "lobby/rewards/ShareOrAdButton.h"
#include "lobby/widgets/ClosableForm.h"

namespace orvane {

// Shows a reward that has been granted, may offer it once more for an advert, and flies it to the bars.
class GetAwardForm : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(bool isShutdown, const UserData& userData, bool isPopStack) override;
  void PlayOpenSound() override { SoundExtension::PlaySound(SoundType::Congratulate); }
  void GetAward() { Close(); }
  bool NoteAdvert();
  void AdGetAward();

  Handle<ShareOrAdButton> adGetBtn;
  Handle<Button> getBtn;
  Handle<AwardList> awardRoot;
  Awards m_Awards;
  // What the advert was asked for, and in which showing: the answer may come when another reward is up.
  Awards m_AdvertAwards;
  int m_AdvertSerialId = 0;
};

// Confirms a doubled reward.
class DoubleAwardTipForm : public ClosableForm {};

}  // namespace orvane
