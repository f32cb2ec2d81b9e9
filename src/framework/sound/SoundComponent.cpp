/*
 * Plays sounds on a fixed number of agents per group. PlaySound checks the group, hands out an id
 * and starts LoadAndPlay, which loads the clip, picks an agent and fires the success event. The
 * set of ids being loaded ties that task to StopSound and Shutdown: an id removed from it during
 * the load cancels the sound.
 */
#include "framework/sound/SoundComponent.h"

#include "framework/GameEntry.h"

namespace orvane {

ORVANE_COMPONENT(SoundComponent);

bool SoundComponent::AddSoundGroup(std::string_view soundGroupName, int soundAgentHelperCount) {
  // An existing group keeps its agents. A negative count makes an empty group, on which PlaySound
  // throws.
  return m_Groups.try_emplace(std::string(soundGroupName), std::max(soundAgentHelperCount, 0)).second;
}

int SoundComponent::PlaySound(std::string assetName, std::string_view groupName,
                              const PlaySoundParams& params) {
  const auto group = m_Groups.find(groupName);
  if (group == m_Groups.end()) throw GameCoreException("Sound group '{0}' is not exist.", groupName);
  if (group->second.empty()) throw GameCoreException("Sound group '{0}' is have no sound agent.", groupName);
  // Ids start at 1, so the 0 of an unused agent matches no sound.
  const int serialId = ++m_Serial;
  LoadAndPlay(serialId, std::move(assetName), group->first, params);
  return serialId;
}

// Names and params are taken by value, since the coroutine outlives the references that PlaySound
// was given.
Task<> SoundComponent::LoadAndPlay(int serialId, std::string assetName, std::string groupName,
                                   PlaySoundParams params) {
  m_SoundsBeingLoaded.insert(serialId);
  AssetRef<AudioClip> clip = co_await GameEntry::Resource().LoadAsset<AudioClip>(assetName);
  // The id is gone if the sound was stopped during the load; the clip is then released unplayed.
  if (m_SoundsBeingLoaded.erase(serialId) == 0) co_return GameEntry::Resource().UnloadAsset(std::move(clip));

  // Chosen only now, because agents may have started or finished while the clip was loading.
  Agent* agent = clip ? ChooseAgent(m_Groups.at(groupName), params.Priority) : nullptr;
  if (!agent) {
    GameEntry::Resource().UnloadAsset(std::move(clip));
    throw GameCoreException("Sound group '{0}' play sound '{1}' failure.", groupName, assetName);
  }
  agent->serialId = serialId;
  agent->priority = params.Priority;
  // A muted sound still plays and holds its agent, at volume 0.
  agent->output.SetVolume(params.MuteInSoundGroup ? 0 : params.VolumeInSoundGroup);
  agent->output.Play(std::move(clip), {.loop = params.Loop,
                                       .startSeconds = params.Time,
                                       .fadeInSeconds = params.FadeInSeconds,
                                       .pitch = params.Pitch,
                                       .pan = params.PanStereo});
  GameEntry::Event().Fire(PlaySoundSuccessEventArgs::Create(serialId, std::move(assetName)));
}

SoundComponent::Agent* SoundComponent::ChooseAgent(Group& group, int priority) {
  // Priority counts first, then age, as a smaller id is older: (1, 9) ranks below (2, 3), and (1,
  // 4) below (1, 9).
  const auto rank = [](const Agent& agent) { return std::pair(agent.priority, agent.serialId); };
  Agent* weakest = nullptr;
  for (Agent& agent : group) {
    if (!agent.output.IsPlaying()) return &agent;
    if (agent.priority <= priority && (!weakest || rank(agent) < rank(*weakest))) weakest = &agent;
  }
  // Null when every agent is busy above `priority`: a sound of priority 1 finds no place among 2
  // and 3, and LoadAndPlay throws.
  return weakest;
}

bool SoundComponent::StopSound(int serialId) {
  if (m_SoundsBeingLoaded.erase(serialId) > 0) return true;
  for (auto& [name, group] : m_Groups) {
    for (Agent& agent : group) {
      // An agent keeps its id after its sound has ended, so the id alone does not prove that it is
      // playing.
      if (agent.serialId != serialId || !agent.output.IsPlaying()) continue;
      agent.output.Stop();
      return true;
    }
  }
  return false;
}

std::vector<std::string> SoundComponent::PlayingSounds(std::string_view groupName) const {
  std::vector<std::string> addresses;
  if (const auto group = m_Groups.find(groupName); group != m_Groups.end()) {
    for (const Agent& agent : group->second) {
      if (agent.output.IsPlaying()) addresses.push_back(agent.output.Clip()->address);
    }
  }
  return addresses;
}

void SoundComponent::Shutdown() {
  // Loads that finish after this find their id missing and release their clips.
  m_SoundsBeingLoaded.clear();
  for (auto& [name, group] : m_Groups) {
    for (Agent& agent : group) agent.output.Stop();
  }
}

}  // namespace orvane
