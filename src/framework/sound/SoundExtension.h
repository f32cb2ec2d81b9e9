#pragma once

#include "framework/sound/SoundComponent.h"
#include "framework/sound/SoundType.h"

// The game's sounds by kind, as the sound table sets them up and the player's switches allow.
namespace orvane::SoundExtension {

inline constexpr std::string_view kMusicGroup = "Music";
inline constexpr std::string_view kSoundGroup = "Sound";

// Adds the two groups; the tables must have loaded.
void Init();
bool IsInitialized();

void PlaySound(SoundType type);
// Stops the last sound that was started for the kind.
void StopSound(SoundType type);

}  // namespace orvane::SoundExtension
