#pragma once

#include "battleui/revive/ReviveDesPlate.h"
#include "framework/ui/GuiForm.h"

namespace orvane {

// The offer to go on with a lost level. Its close button first shows, plate by plate, what giving up would
// lose.
class ReviveForm final : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

  // The prop that this offer loads into the emitter.
  PropType GetCurRevivePropType() const;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void PlayOpenSound() override { SoundExtension::PlaySound(SoundType::Resurrection); }

  void OnClickAdReviveBtn();
  void OnClickCoinReviveBtn();
  void OnClickFreeReviveBtn();
  void Revive();

  Routine OnClickCloseBtn();
  ReviveDesPlate* NextPlate() const;
  void ShowReviveButton();
  void GiveUp();

  Handle<Button> adReviveBtn;
  Handle<Button> coinReviveBtn;
  Handle<Button> freeReviveBtn;
  Handle<Text> coinReviveText;
  Handle<ReviveDesPlate> first;
  Handle<ReviveDesPlate> second;
  Handle<ReviveDesPlate> third;
  Handle<ReviveDesPlate> third2;
  Handle<Button> closeBtn;

  Handle<ReviveDesPlate> m_Plate;  // The one that shows.
  int m_CurGameReviveTimes = 0;    // Offers of this battle before this one.
  int m_CoinAmount = 0;
};

}  // namespace orvane
