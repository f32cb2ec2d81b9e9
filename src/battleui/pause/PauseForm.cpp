/*
 * Lets a paused player resume, leave or flip three settings. Each switch goes through Flip, which
 * changes the stored setting and then redraws from it, so the icons follow the record and the form
 * keeps no state of its own.
 */
#include "battleui/pause/PauseForm.h"

#include "battle/controller/GameController.h"
#include "battleui/hud/GameBtn.h"
#include "playerdata/UserDataManager.h"
#include "playerdata/records/LocalSettingData.h"

namespace orvane {

class ExitBattleForm;

namespace {

LocalSettingData& Settings() { return UserDataManager::LocalData<LocalSettingData>(); }

// The name and state make up the asset name: "music" when on loads icon_music_on. A state other
// than On gives the off icon.
AssetRef<Sprite> SwitchIcon(std::string_view name, CheckedState state) {
  return GameEntry::Resource().LoadAssetSync<Sprite>(
      fmt::format("icon_{}_{}", name, state == CheckedState::On ? "on" : "off"));
}

}  // namespace

ORVANE_COMPONENT(PauseForm);

void PauseForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("stopPauseBtn", stopPauseBtn);
  fields.Required("exitBtn", exitBtn);
  fields.Required("musicBtn", musicBtn);
  fields.Required("soundBtn", soundBtn);
  fields.Required("vibrateBtn", vibrateBtn);
}

void PauseForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  stopPauseBtn->onClick.Add(this, &PauseForm::OnClickStopPauseBtn);
  exitBtn->AddListener({this, &PauseForm::OnClickExitBtn});
  musicBtn->AddListener({this, &PauseForm::OnCLickMusicBtn});
  soundBtn->AddListener({this, &PauseForm::OnCLickSoundBtn});
  vibrateBtn->AddListener({this, &PauseForm::OnCLickVibrateBtn});
}

void PauseForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  // The icons are set at each opening, since the settings may have changed while the form was
  // closed.
  ShowSwitches();
}

void PauseForm::OnClickStopPauseBtn() {
  // Without a controller there is no battle to resume, and the form just closes.
  if (GameController* controller = GameController::Ins()) controller->StopPause();
  Close();
}

// Neither closes this form nor ends the pause, so a player who decides to stay can still resume
// from here.
void PauseForm::OnClickExitBtn() { GameEntry::UI().OpenUIForm<ExitBattleForm>({}, UIGroup::PopUp); }

void PauseForm::OnCLickMusicBtn() { Flip(EffectType::Music); }

void PauseForm::OnCLickSoundBtn() { Flip(EffectType::Sound); }

void PauseForm::OnCLickVibrateBtn() { Flip(EffectType::Vibrate); }

void PauseForm::Flip(EffectType effect) {
  // The change must come first, because ShowSwitches reads the settings back.
  Settings().ChangeCheckedStateByType(effect);
  ShowSwitches();
}

void PauseForm::ShowSwitches() {
  musicBtn->SetSprite(SwitchIcon("music", Settings().MusicState()));
  soundBtn->SetSprite(SwitchIcon("sound", Settings().SoundState()));
  vibrateBtn->SetSprite(SwitchIcon("vibrate", Settings().VibrationState()));
}

}  // namespace orvane
