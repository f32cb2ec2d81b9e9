/*
 * Plays clips through SDL_mixer while keeping their timing apart from it. `AudioClip::Load` reads
 * only the length, from which `AudioAgent::Play` works out the end time before handing over to the
 * device, if there is one. The device then streams the clip or plays decoded samples on a free
 * channel, and notes the agent there so that later stops and volume changes find the right sound.
 * A sound that cannot be decoded or finds no free channel is silent, yet its agent counts as
 * playing until the end time.
 */
#include "host/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstring>
#include <limits>
#include <span>

#include "host/content/Content.h"
#include "host/content/update/StartChecks.h"
#include "host/core/Console.h"
#include "host/core/Time.h"

namespace orvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 96;
// Decoding a longer clip in one go would hold up the frame.
constexpr float kLongestDecodedSeconds = 6;
// Keeps the divisions by pitch away from zero and bounds the stretch: a clip lasts at most four
// times its normal length.
constexpr float kLowestPitch = 0.25f;

using Frame = std::array<Sint16, 2>;
using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// The Vorbis header gives the sample rate, and the last page the number of samples.
std::optional<float> OggSeconds(std::string_view file) {
  const size_t header = file.find("\x01vorbis"), lastPage = file.rfind(std::string_view("OggS\0", 5));
  // The `npos` tests come first because adding 16 to it would wrap round. 16 bytes cover both
  // reads below, which end 16 bytes after `header` and 14 after `lastPage`.
  if (header == file.npos || lastPage == file.npos || std::max(header, lastPage) + 16 > file.size())
    return {};
  uint32_t rate;
  int64_t samples;
  // Copied bytewise, since neither offset need be aligned.
  std::memcpy(&rate, &file[header + 12], sizeof rate);
  std::memcpy(&samples, &file[lastPage + 6], sizeof samples);
  if (rate == 0) return {};
  return static_cast<float>(samples) / static_cast<float>(rate);
}

// The mixer can neither seek nor change speed, so it gets a copy that starts at the right place, runs at the
// right speed and, for a loop, comes round again.
std::vector<Frame> Rearranged(const Mix_Chunk& chunk, const Playback& playback) {
  const std::span source(reinterpret_cast<const Frame*>(chunk.abuf), chunk.alen / sizeof(Frame));
  const double start = std::floor(playback.startSeconds * kSampleRate);
  // A loop runs on past the end of the source to where it began. With 44100 frames, a start at 0.5
  // s and pitch 2, a loop yields (66150 - 22050) / 2 = 22050 frames, a single run 11025.
  const double end = static_cast<double>(source.size()) + (playback.loop ? start : 0);
  // A start at the very end of the clip leaves nothing to play, and the caller then starts no
  // sound.
  if (source.empty() || start >= end) return {};
  std::vector<Frame> frames(static_cast<size_t>((end - start) / playback.pitch));
  for (size_t i = 0; i < frames.size(); ++i) {
    const double at = start + static_cast<double>(i) * playback.pitch;
    const auto whole = static_cast<size_t>(at);
    const Frame &before = source[whole % source.size()], &after = source[(whole + 1) % source.size()];
    for (const size_t side : {0, 1})
      frames[i][side] = static_cast<Sint16>(std::lerp(before[side], after[side], at - std::floor(at)));
  }
  return frames;
}

int FadeMilliseconds(const Playback& playback) { return static_cast<int>(playback.fadeInSeconds * 1000); }

void WarnUndecodable(const AudioClip& clip) {
  Console::Warning(fmt::format("Cannot decode '{}': {}", clip.address, Mix_GetError()));
}

// A sound is decoded when first played, which is too late to refuse an update: each is decoded whole here.
void CheckSounds() {
  const Package& package = *Content::Get().MountedPackage();
  for (const std::string& address : package.AddressesOfType("sound")) {
    const std::string& path = package.Find(address)->path;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
      throw ContentError(fmt::format("'{}' is no Ogg Vorbis sound", address));
    std::array<char, 1 << 14> samples{};
    long read = 0;
    int section = 0;
    // The samples are thrown away; only the last result counts, 0 for the end and negative for an
    // error. The file is closed before that is tested, so the throw does not leak it.
    while ((read = ov_read(&file, samples.data(), samples.size(), 0, 2, 1, &section)) > 0) {
    }
    ov_clear(&file);
    if (read < 0) throw ContentError(fmt::format("the sound '{}' cannot be decoded", address));
  }
}

// Exists for its initialiser, which registers the check.
const bool kSoundsChecked = StartChecks::Add("the sounds", &CheckSounds);

}  // namespace

// Entry i of `channels` describes mixer channel i, so the vector keeps its size for as long as
// sounds can play.
struct Audio::Device {
  struct Channel {
    const AudioAgent* agent = nullptr;
    std::vector<Frame> frames;  // Of a sound that had to be rearranged.
    // Set only for a rearranged sound, and borrows the samples in `frames`, so the mixer must have
    // finished with the channel before either goes. Other sounds use the shared chunk in
    // `decoded`.
    Chunk chunk;
  };

  // The mixer has one; it decodes on its own thread, as it plays.
  struct Stream {
    const AudioAgent* agent = nullptr;
    Music music;
  };

  ~Device() {
    // Playback ends before the samples are freed, and everything is freed before the mixer closes.
    // Left to the members' own destructors, the chunks would go too late.
    stream = {};
    Mix_HaltChannel(-1);
    channels.clear();
    decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // An entry outlives its sound until the agent stops or another sound takes the channel. The new
  // agent then replaces the old one, which can no longer halt a sound that is not its own.
  int ChannelOf(const AudioAgent* agent) const {
    const auto found = std::ranges::find(channels, agent, &Channel::agent);
    return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
  }

  Mix_Chunk* Decode(const AudioClip& clip) {
    // A failed decode stays in the map as null, so each path is tried and warned about once.
    const auto [entry, added] = decoded.try_emplace(clip.path);
    if (added) {
      entry->second.reset(Mix_LoadWAV(clip.path.c_str()));
      if (!entry->second) WarnUndecodable(clip);
    }
    return entry->second.get();
  }

  void PlayStreamed(const AudioAgent& agent, const Playback& playback) {
    const AudioClip& clip = *agent.Clip();
    // Replacing the stream frees the music before it, which silences the agent that had started
    // it.
    stream = {&agent, Music(Mix_LoadMUS(clip.path.c_str()))};
    if (!stream.music) return WarnUndecodable(clip);
    ApplyVolume(agent);
    Mix_FadeInMusicPos(stream.music.get(), playback.loop ? -1 : 1, FadeMilliseconds(playback),
                       playback.startSeconds);
  }

  void Play(const AudioAgent& agent, const Playback& playback) {
    // Streamed music can be given neither pitch nor pan here, so a 10 s clip at pitch 1.5 is
    // decoded whole despite its length.
    if (agent.Clip()->seconds > kLongestDecodedSeconds && playback.pitch == 1 && playback.pan == 0)
      return PlayStreamed(agent, playback);
    int index = 0;
    while (index < kChannels && Mix_Playing(index)) ++index;
    Mix_Chunk* chunk = Decode(*agent.Clip());
    if (index == kChannels || !chunk) return;

    // The channel is idle, so the samples of its previous sound can be dropped. The agent is
    // entered now because `ApplyVolume` looks it up.
    Channel& channel = channels[index] = {.agent = &agent};
    if (playback.startSeconds > 0 || playback.pitch != 1) {
      channel.frames = Rearranged(*chunk, playback);
      if (channel.frames.empty()) return;
      channel.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(channel.frames.data()),
                                            static_cast<Uint32>(channel.frames.size() * sizeof(Frame))));
      chunk = channel.chunk.get();
    }
    // A mixer channel keeps the volume of its last sound, so this one's is set before it starts.
    ApplyVolume(agent);
    const auto side = [](float towardsOther) { return static_cast<Uint8>(255 * Clamp01(1 - towardsOther)); };
    // Pan 0.5 gives 127 on the left and 255 on the right: only the side turned away from gets
    // quieter.
    Mix_SetPanning(index, side(playback.pan), side(-playback.pan));
    // Channels count repeats, so 0 plays once, whereas the music call above counts plays and takes
    // 1. For both, -1 is endless.
    const int loops = playback.loop ? -1 : 0;
    if (const int fade = FadeMilliseconds(playback); fade > 0) {
      Mix_FadeInChannel(index, chunk, loops, fade);
    } else {
      Mix_PlayChannel(index, chunk, loops);
    }
  }

  void Stop(const AudioAgent& agent) {
    if (stream.agent == &agent) stream = {};
    if (const int index = ChannelOf(&agent); index >= 0) {
      // Halted before the entry is cleared, since the mixer may be reading its `frames`.
      Mix_HaltChannel(index);
      channels[index] = {};
    }
  }

  void ApplyVolume(const AudioAgent& agent) const {
    const int volume = static_cast<int>(agent.Volume() * MIX_MAX_VOLUME);
    if (stream.agent == &agent) Mix_VolumeMusic(volume);
    if (const int index = ChannelOf(&agent); index >= 0) Mix_Volume(index, volume);
  }

  std::vector<Channel> channels = std::vector<Channel>(kChannels);
  std::map<std::string, Chunk> decoded;
  Stream stream;
};

AssetRef<AudioClip> AudioClip::Load(const AssetSource& source) {
  source.ExpectType("sound");
  const std::optional<float> seconds = OggSeconds(source.ReadFile());
  if (!seconds) throw ContentError(fmt::format("'{}' is no Ogg Vorbis sound", source.address));
  return std::make_shared<AudioClip>(source.address, source.path, *seconds);
}

void AudioAgent::Play(AssetRef<AudioClip> clip, Playback playback) {
  // Stops first, while the device can still find the old sound by this agent. Playing a null clip
  // therefore just stops.
  Stop();
  m_Clip = std::move(clip);
  if (!m_Clip) return;
  playback.startSeconds = std::clamp(playback.startSeconds, 0.0f, m_Clip->seconds);
  playback.pitch = std::max(playback.pitch, kLowestPitch);
  // A 10 s clip started at 4 s with pitch 2 lasts 3 s.
  const float length = (m_Clip->seconds - playback.startSeconds) / playback.pitch;
  m_EndTime = playback.loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + length;
  if (auto* device = Audio::FindDevice()) device->Play(*this, playback);
}

void AudioAgent::Stop() {
  m_Clip = nullptr;
  if (auto* device = Audio::FindDevice()) device->Stop(*this);
}

bool AudioAgent::IsPlaying() const { return m_Clip && Time::RealNow() < m_EndTime; }

void AudioAgent::SetVolume(float volume) {
  m_Volume = Clamp01(volume);
  if (auto* device = Audio::FindDevice()) device->ApplyVolume(*this);
}

Audio::Audio(bool openDevice) {
  if (!openDevice || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  // Allowing no changes (the last 0) makes the mixer convert to exactly this format, which `Frame`
  // and the arithmetic in `Rearranged` rely on.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    // No `Device` exists yet whose destructor would undo the initialisation.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  m_Device = std::make_unique<Device>();
}

// Defined here because `Device` is incomplete in the header, and `unique_ptr` needs the whole type
// to delete it.
Audio::~Audio() = default;

void Audio::SetPaused(bool isPaused) {
  if (!FindDevice()) return;
  if (isPaused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace orvane
