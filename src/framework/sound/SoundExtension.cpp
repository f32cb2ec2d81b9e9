/*
 * Plays sounds by kind, with the kind's table row giving the start time, volume and loop. Looping
 * rows go to the music group, whose single agent makes new music replace the old, and the rest
 * share the sound group. Init has to run first, as PlaySound does nothing until the groups exist.
 */
#include "framework/sound/SoundExtension.h"

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/core/Bridges.h"
#include "host/content/update/StartChecks.h"
#include "host/core/PerRun.h"

namespace orvane::SoundExtension {
namespace {

constexpr int kMusicAgentCount = 1;
constexpr int kSoundAgentCount = 80;

// The serial id of each kind's last sound.
PerRun<std::map<SoundType, int>> g_SoundDic;

// Without an ISoundSwitches everything counts as on.
bool IsSwitchedOn(bool isMusic) {
  ISoundSwitches* switches = ISoundSwitches::Find();
  return !switches || (isMusic ? switches->IsMusicOn() : switches->IsSoundOn());
}

// Every kind is played by its row, long after the start.
void CheckSoundRows() {
  const std::shared_ptr<const Tables> tables = GlobalDataTable::ReadMountedRows();
  if (!tables) return;
  // Kinds count from 1 and rows from 0, so kind 1 needs row 0.
  for (int type = 1; type <= static_cast<int>(kLastSoundType); ++type)
    GlobalDataTable::RequireRow(*tables->TbSoundData, type - 1, "sound");
}

// The constant exists for its initialiser, which registers the check before the program's main
// code runs.
const bool kSoundRowsChecked = StartChecks::Add("the sound rows", &CheckSoundRows);

}  // namespace

void Init() {
  GameEntry::Sound().AddSoundGroup(kMusicGroup, kMusicAgentCount);
  GameEntry::Sound().AddSoundGroup(kSoundGroup, kSoundAgentCount);
}

// Init adds the sound group last, so finding it means that both are there.
bool IsInitialized() { return GameEntry::IsInitialized() && GameEntry::Sound().HasSoundGroup(kSoundGroup); }

void PlaySound(SoundType type) {
  if (!IsInitialized()) return;
  const SoundData& row = GlobalDataTable::Tables()->TbSoundData->Get(static_cast<int>(type) - 1);
  if (!IsSwitchedOn(row.Loop)) return;
  (*g_SoundDic)[type] =
      GameEntry::Sound().PlaySound(SoundTypeUtil::ToStr(type), row.Loop ? kMusicGroup : kSoundGroup,
                                   {.Time = row.Time, .Loop = row.Loop, .VolumeInSoundGroup = row.Volume});
}

void StopSound(SoundType type) {
  // Only the latest sound of the kind is stopped; earlier ones that overlap it play on.
  if (const auto last = g_SoundDic->find(type); last != g_SoundDic->end())
    GameEntry::Sound().StopSound(last->second);
}

}  // namespace orvane::SoundExtension
