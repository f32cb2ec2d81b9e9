#pragma once

#include <map>
#include <set>

#include "framework/core/GameCoreComponent.h"
#include "framework/events/GameEventArgs.h"
#include "host/audio/Audio.h"

namespace orvane {

struct PlaySoundParams {
  float Time = 0;  // Where to start, in seconds.
  bool MuteInSoundGroup = false;
  bool Loop = false;
  int Priority = 0;
  float VolumeInSoundGroup = 1;
  float FadeInSeconds = 0;
  float Pitch = 1;
  float PanStereo = 0;
};

struct PlaySoundSuccessEventArgs : GameEventArgs<PlaySoundSuccessEventArgs> {
  int SerialId = 0;
  std::string SoundAssetName;
};

// Plays sounds in groups of agents. In a full group a sound replaces the one of the lowest priority that is
// not above its own, the oldest among equals.
class SoundComponent : public GameCoreComponent {
 public:
  // False when the group exists.
  bool AddSoundGroup(std::string_view soundGroupName, int soundAgentHelperCount);
  bool HasSoundGroup(std::string_view soundGroupName) const { return m_Groups.contains(soundGroupName); }

  // Gives the sound's serial id at once; it plays when its asset has loaded.
  int PlaySound(std::string assetName, std::string_view groupName, const PlaySoundParams& params = {});
  // False when no such sound is loading or playing.
  bool StopSound(int serialId);

  // The addresses of what a group is playing.
  std::vector<std::string> PlayingSounds(std::string_view groupName) const;

  void Shutdown() override;

 private:
  struct Agent {
    AudioAgent output;
    int serialId = 0;
    int priority = 0;
  };
  using Group = std::vector<Agent>;

  Task<> LoadAndPlay(int serialId, std::string assetName, std::string groupName, PlaySoundParams params);
  static Agent* ChooseAgent(Group& group, int priority);

  std::map<std::string, Group, std::less<>> m_Groups;
  std::set<int> m_SoundsBeingLoaded;
  int m_Serial = 0;
};

}  // namespace orvane
