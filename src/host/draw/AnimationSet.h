#pragma once

#include "host/draw/Sprite.h"
#include "host/tween/Ease.h"

namespace orvane {

enum class AnimatedProperty { Sprite, Position, X, Y, Rotation, Scale, Alpha, Color, Fill, Active };

constexpr auto FieldNames(AnimatedProperty) {
  return std::to_array<std::string_view>(
      {"sprite", "position", "x", "y", "rotation", "scale", "alpha", "color", "fill", "active"});
}

struct AnimationKey {
  float time = 0;
  Vec4 value;
  Ease ease = Ease::Linear;  // Of the way from the key before.
};

// Drives one property of one object.
struct AnimationTrack {
  std::string target;  // The name of a descendant; empty for the animator's own object.
  AnimatedProperty property = AnimatedProperty::Sprite;
  std::vector<AssetRef<Sprite>> frames;  // Spread evenly over the clip.
  std::vector<AnimationKey> keys;

  Vec4 ValueAt(float time) const;
};

struct AnimationClip {
  std::string name;
  float duration = 1;
  bool loop = false;
  std::string next;  // The state that follows when it ends.
  std::vector<AnimationTrack> tracks;

  void DeclareFields(Fields& fields);
};

// The named states of an animator: a data asset, or written out in a template.
struct AnimationSet {
  std::vector<AnimationClip> clips;

  static AssetRef<AnimationSet> Load(const AssetSource& source);
  const AnimationClip* Find(std::string_view name) const;
};

template <>
struct FieldReader<AssetRef<AnimationSet>> {
  static void Read(const FieldValue& value, AssetRef<AnimationSet>& field);
};

}  // namespace orvane
