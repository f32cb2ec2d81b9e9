#pragma once

#include "framework/ui/GuiForm.h"

namespace orvane {

class GameBtn;
enum class EffectType;

// Shown while the player has paused: resumes, leads to the exit, and switches music, sound and vibration.
class PauseForm final : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;

  void OnClickStopPauseBtn();
  void OnClickExitBtn();
  void OnCLickMusicBtn();
  void OnCLickSoundBtn();
  void OnCLickVibrateBtn();
  void Flip(EffectType effect);
  void ShowSwitches();

  Handle<Button> stopPauseBtn;
  Handle<GameBtn> exitBtn;
  Handle<GameBtn> musicBtn;
  Handle<GameBtn> soundBtn;
  Handle<GameBtn> vibrateBtn;
};

}  // namespace orvane
