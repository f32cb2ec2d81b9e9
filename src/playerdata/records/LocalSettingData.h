/*
 * Keeps one on/off state each for music, sound and vibration, reached by name or by effect type.
 */
#pragma once

#include "playerdata/records/LocalData.h"

namespace orvane {

enum class CheckedState { None, On, Off };
enum class EffectType { None, Music, Sound, Vibrate };

constexpr StoredName StoredNameOf(CheckedState) { return GameClass("Orvane.Runtime.CheckedState"); }

// The switches for music, sound and vibration.
class LocalSettingData : public LocalData<LocalSettingData> {
 public:
  CheckedState GetCheckedStateByType(EffectType type);
  // Flips a switch; that of the music also starts or stops it.
  void ChangeCheckedStateByType(EffectType type);

  CheckedState MusicState() const { return m_MusicState; }
  // Changes the stored state alone: unlike ChangeCheckedStateByType, it neither starts nor stops
  // the lobby music.
  void SetMusicState(CheckedState value) { Store(m_MusicState, value); }
  CheckedState SoundState() const { return m_SoundState; }
  void SetSoundState(CheckedState value) { Store(m_SoundState, value); }
  CheckedState VibrationState() const { return m_VibrationState; }
  void SetVibrationState(CheckedState value) { Store(m_VibrationState, value); }

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.LocalSettingData");
  static void DescribeFields(auto&& field) {
    field("m_MusicState", &LocalSettingData::m_MusicState);
    field("m_SoundState", &LocalSettingData::m_SoundState);
    field("m_VibrationState", &LocalSettingData::m_VibrationState);
  }

 private:
  // Points into this object, so that reading and flipping share one lookup. Null for
  // EffectType::None, which both callers must check before use.
  CheckedState* SwitchOf(EffectType type);

  // A new record has all three switches on; None is also what GetCheckedStateByType returns for an
  // unknown type.
  CheckedState m_MusicState = CheckedState::On;
  CheckedState m_SoundState = CheckedState::On;
  CheckedState m_VibrationState = CheckedState::On;
};

}  // namespace orvane
