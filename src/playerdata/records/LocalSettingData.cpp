/*
 * Looks up a switch by effect type, reads it or flips it, and keeps the lobby music in step with
 * the music switch.
 */
#include "playerdata/records/LocalSettingData.h"

#include "framework/log/Log.h"
#include "framework/sound/SoundExtension.h"

namespace orvane {

CheckedState* LocalSettingData::SwitchOf(EffectType type) {
  switch (type) {
    case EffectType::Music: return &m_MusicState;
    case EffectType::Sound: return &m_SoundState;
    case EffectType::Vibrate: return &m_VibrationState;
    default: return nullptr;
  }
}

CheckedState LocalSettingData::GetCheckedStateByType(EffectType type) {
  if (const CheckedState* state = SwitchOf(type)) return *state;
  Log::Error("GetCheckedStateByType error");
  return CheckedState::None;
}

void LocalSettingData::ChangeCheckedStateByType(EffectType type) {
  CheckedState* state = SwitchOf(type);
  if (!state) return Log::Error("ChangeCheckedStateByType error");
  // Whatever is not On turns On, so a switch that holds None becomes On at its first flip.
  Store(*state, *state == CheckedState::On ? CheckedState::Off : CheckedState::On);
  if (type != EffectType::Music) return;
  // `state` points at the field itself, so this tests the value after the flip.
  if (*state == CheckedState::On) {
    SoundExtension::PlaySound(SoundType::LobbyMusic);
  } else {
    SoundExtension::StopSound(SoundType::LobbyMusic);
  }
}

}  // namespace orvane
