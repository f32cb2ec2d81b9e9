#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/content/Content.h"

namespace orvane {

// A sound asset. A short one is decoded when it is first heard. A long one is streamed, unless its pitch or
// pan is changed, and only the last stream started is heard.
struct AudioClip {
  std::string address;
  std::string path;
  float seconds = 0;

  static AssetRef<AudioClip> Load(const AssetSource& source);
};

struct Playback {
  bool loop = false;
  float startSeconds = 0;
  float fadeInSeconds = 0;
  float pitch = 1;  // 2 is an octave higher, and over in half the time.
  float pan = 0;    // From -1, left only, to 1, right only.
};

// Plays one sound at a time, until it is destroyed. Whether it is playing follows from the clip's length and
// real time, so a run is the same with or without a sound device.
class AudioAgent {
 public:
  AudioAgent() = default;
  ~AudioAgent() { Stop(); }
  AudioAgent(const AudioAgent&) = delete;
  AudioAgent& operator=(const AudioAgent&) = delete;

  // Replaces what it was playing.
  void Play(AssetRef<AudioClip> clip, Playback playback = {});
  void Stop();
  bool IsPlaying() const;
  const AssetRef<AudioClip>& Clip() const { return m_Clip; }

  // From 0 to 1; it applies at once, and to later sounds.
  float Volume() const { return m_Volume; }
  void SetVolume(float volume);

 private:
  AssetRef<AudioClip> m_Clip;
  double m_EndTime = 0;
  float m_Volume = 1;
};

// The sound device. Without one, or without this service, agents are silent.
class Audio : public Service<Audio> {
 public:
  explicit Audio(bool openDevice);
  ~Audio();

  // Holds every sound where it is, or lets them go on.
  static void SetPaused(bool isPaused);

 private:
  friend class AudioAgent;
  struct Device;

  static Device* FindDevice() { return Find() ? Find()->m_Device.get() : nullptr; }

  std::unique_ptr<Device> m_Device;
};

}  // namespace orvane
