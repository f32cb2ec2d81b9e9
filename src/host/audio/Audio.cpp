#include "host/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <cstring>
#include <limits>

#include "host/core/Console.h"
#include "host/core/Time.h"

namespace orvane {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBytesPerFrame = 4;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 96;
// Decoding a longer clip in one go would hold up the frame.
constexpr float kLongestDecodedSeconds = 6;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

// The Vorbis header gives the sample rate, and the last page the number of samples.
std::optional<float> OggSeconds(std::string_view file) {
  const size_t header = file.find("\x01vorbis"), lastPage = file.rfind(std::string_view("OggS\0", 5));
  if (header == file.npos || lastPage == file.npos || std::max(header, lastPage) + 16 > file.size())
    return {};
  uint32_t rate;
  int64_t samples;
  std::memcpy(&rate, &file[header + 12], sizeof rate);
  std::memcpy(&samples, &file[lastPage + 6], sizeof samples);
  if (rate == 0) return {};
  return static_cast<float>(samples) / static_cast<float>(rate);
}

void WarnUndecodable(const AudioClip& clip) {
  Console::Warning(fmt::format("Cannot decode '{}': {}", clip.address, Mix_GetError()));
}

}  // namespace

struct Audio::Device {
  struct Channel {
    const AudioAgent* agent = nullptr;
    std::vector<Uint8> samples;  // Of a sound that does not start at its beginning.
    Chunk chunk;
  };

  // The mixer has one; it decodes on its own thread, as it plays.
  struct Stream {
    const AudioAgent* agent = nullptr;
    Music music;
  };

  ~Device() {
    stream = {};
    Mix_HaltChannel(-1);
    channels.clear();
    decoded.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int ChannelOf(const AudioAgent* agent) const {
    const auto found = std::ranges::find(channels, agent, &Channel::agent);
    return found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
  }

  Mix_Chunk* Decode(const AudioClip& clip) {
    const auto [entry, added] = decoded.try_emplace(clip.path);
    if (added) {
      entry->second.reset(Mix_LoadWAV(clip.path.c_str()));
      if (!entry->second) WarnUndecodable(clip);
    }
    return entry->second.get();
  }

  void PlayStreamed(const AudioAgent& agent, bool loop, float startSeconds) {
    const AudioClip& clip = *agent.Clip();
    stream = {&agent, Music(Mix_LoadMUS(clip.path.c_str()))};
    if (!stream.music) return WarnUndecodable(clip);
    ApplyVolume(agent);
    Mix_FadeInMusicPos(stream.music.get(), loop ? -1 : 1, 0, startSeconds);
  }

  void Play(const AudioAgent& agent, bool loop, float startSeconds) {
    if (agent.Clip()->seconds > kLongestDecodedSeconds) return PlayStreamed(agent, loop, startSeconds);
    int index = 0;
    while (index < kChannels && Mix_Playing(index)) ++index;
    Mix_Chunk* chunk = Decode(*agent.Clip());
    if (index == kChannels || !chunk) return;

    Channel& channel = channels[index] = {.agent = &agent};
    if (const auto skipped = static_cast<size_t>(startSeconds * kSampleRate) * kBytesPerFrame; skipped > 0) {
      if (skipped >= chunk->alen) return;
      // The mixer cannot seek, so it gets a copy that starts there and, for a loop, comes round again.
      channel.samples.assign(chunk->abuf + skipped, chunk->abuf + chunk->alen);
      if (loop) channel.samples.insert(channel.samples.end(), chunk->abuf, chunk->abuf + skipped);
      channel.chunk.reset(
          Mix_QuickLoad_RAW(channel.samples.data(), static_cast<Uint32>(channel.samples.size())));
      chunk = channel.chunk.get();
    }
    ApplyVolume(agent);
    Mix_PlayChannel(index, chunk, loop ? -1 : 0);
  }

  void Stop(const AudioAgent& agent) {
    if (stream.agent == &agent) stream = {};
    if (const int index = ChannelOf(&agent); index >= 0) {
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

void AudioAgent::Play(AssetRef<AudioClip> clip, bool loop, float startSeconds) {
  Stop();
  m_Clip = std::move(clip);
  if (!m_Clip) return;
  startSeconds = std::clamp(startSeconds, 0.0f, m_Clip->seconds);
  m_EndTime =
      loop ? std::numeric_limits<double>::infinity() : Time::RealNow() + m_Clip->seconds - startSeconds;
  if (auto* device = Audio::FindDevice()) device->Play(*this, loop, startSeconds);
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
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  m_Device = std::make_unique<Device>();
}

Audio::~Audio() = default;

}  // namespace orvane
