/*
 * Turns JSON into checked animation states and samples their keys. ReadStates serves both ways in,
 * a loaded asset and a set written in place, and the track reader below handles each clip's
 * tracks. Bad input fails during reading, so playback can rely on positive durations, existing
 * next states, at least one frame on a sprite track and ordered keys on the others.
 */
#include "host/draw/AnimationSet.h"

#include <nlohmann/json.hpp>

namespace orvane {
namespace {

Vec4 ReadKeyValue(const FieldValue& value, AnimatedProperty property) {
  if (property == AnimatedProperty::Active) return Vec4(value.AsBool());
  if (property != AnimatedProperty::Color) return {value.As<Vec2>(), 0, 0};
  const Color color = value.As<Color>();
  return {color.r, color.g, color.b, color.a};
}

AssetRef<AnimationSet> ReadStates(const FieldValue& states) {
  auto set = std::make_shared<AnimationSet>();
  for (const std::string_view name : states.Keys()) {
    AnimationClip& clip = set->clips.emplace_back(states[name].As<AnimationClip>());
    clip.name = name;
    if (clip.duration <= 0) states[name].Fail("the duration must be positive");
    // Looked up in the source object rather than in the set, so a state can name itself or one
    // that is read later.
    if (!clip.next.empty() && !states.Find(clip.next))
      states[name].Fail("there is no state '" + clip.next + "'");
  }
  return set;
}

// Keys are read once the track's property is known.
struct UnreadKeys {};

}  // namespace

template <>
struct FieldReader<UnreadKeys> {
  static void Read(const FieldValue&, UnreadKeys&) {}
};

template <>
struct FieldReader<AnimationTrack> {
  static void Read(const FieldValue& value, AnimationTrack& track) {
    UnreadKeys keys;
    std::string sequence;
    Fields::Read(value, [&](Fields& fields) {
      fields.Optional("target", track.target);
      fields.Optional("property", track.property);
      fields.Optional("frames", track.frames);
      fields.Optional("sequence", sequence);
      fields.Optional("keys", keys);
    });
    // Numbering starts at 0 and stops at the first gap: with walk0, walk1 and walk3 present, the
    // sequence "walk" adds two frames, after those listed under "frames".
    for (int frame = 0; !sequence.empty() && Content::Has(sequence + std::to_string(frame)); ++frame) {
      track.frames.push_back(Content::LoadNow<Sprite>(sequence + std::to_string(frame)));
    }
    if (track.property == AnimatedProperty::Sprite) {
      if (track.frames.empty()) value.Fail("a track needs frames, or a property and keys");
      return;
    }
    for (const FieldValue& key : value["keys"].Items()) {
      const std::vector<FieldValue> parts = key.Items();
      if (parts.size() != 2 && parts.size() != 3)
        key.Fail("expected [seconds, value] or [seconds, value, ease]");
      track.keys.push_back({parts[0].As<float>(), ReadKeyValue(parts[1], track.property),
                            parts.size() == 3 ? parts[2].As<Ease>() : Ease::Linear});
    }
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &AnimationKey::time)) {
      value.Fail("expected keys in order of time");
    }
  }
};

// Needs at least one key. Before the first key its value holds, and after the last key the last
// value does.
Vec4 AnimationTrack::ValueAt(float time) const {
  // The first key later than the time is found, so last.time <= time < next->time and the division
  // below never meets a zero span. Of several keys at one time the last wins. With linear keys of
  // 10 at 0 s and 20 at 2 s, time 0.5 gives a share of 0.25 and the value 12.5.
  const auto next = std::ranges::upper_bound(keys, time, {}, &AnimationKey::time);
  if (next == keys.begin()) return next->value;
  const AnimationKey& last = next[-1];
  if (next == keys.end() || property == AnimatedProperty::Active) return last.value;
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

void AnimationClip::DeclareFields(Fields& fields) {
  fields.Optional("duration", duration);
  fields.Optional("loop", loop);
  fields.Optional("next", next);
  fields.Optional("tracks", tracks);
}

AssetRef<AnimationSet> AnimationSet::Load(const AssetSource& source) {
  const FieldValue::Json json = FieldValue::Parse(source.ReadFile(), source.address);
  return ReadStates(FieldValue(json, source.address));
}

// The pointer leads into clips, so it holds only while the set lives and clips is not changed.
const AnimationClip* AnimationSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &AnimationClip::name);
  return found == clips.end() ? nullptr : &*found;
}

void FieldReader<AssetRef<AnimationSet>>::Read(const FieldValue& value, AssetRef<AnimationSet>& field) {
  if (value.IsObject()) {
    field = ReadStates(value);
    return;
  }
  const std::string& address = value.AsString();
  try {
    field = Content::LoadNow<AnimationSet>(address);
  } catch (const ContentError& error) {
    value.Fail(error.what());
  }
}

}  // namespace orvane
