#pragma once

#include <string>

#include "config/Enums.h"

// Sounds, tutorials, hints and texts.
namespace orvane {

// The id is the sound kind's number minus 1.
struct SoundData {
  int Id = 0;
  float Time = 0;     // Start position in seconds.
  bool Loop = false;  // Looping sounds are music.
  float Volume = 0;

  static void DescribeFields(auto&& field) {
    field("id", &SoundData::Id);
    field("time", &SoundData::Time);
    field("loop", &SoundData::Loop);
    field("volume", &SoundData::Volume);
  }
};

// The tutorial of a level; the first row for a level decides.
struct PlayerGuide {
  int Id = 0;
  PlayerGuideType GuideType{};
  int LevelId = 0;
  PropType UnLimitPropType{};      // A battle prop that is free on this level.
  PropType FreeOutGamePropType{};  // A prop that the start form offers free.

  static void DescribeFields(auto&& field) {
    field("id", &PlayerGuide::Id);
    field("guide_type", &PlayerGuide::GuideType);
    field("level_id", &PlayerGuide::LevelId);
    field("UnLimitPropType", &PlayerGuide::UnLimitPropType);
    field("FreeOutGamePropType", &PlayerGuide::FreeOutGamePropType);
  }
};

// The hint that opens a level; the first row for a level decides.
struct AimGuide {
  int Id = 0;
  int LevelId = 0;
  std::string Des;

  static void DescribeFields(auto&& field) {
    field("id", &AimGuide::Id);
    field("level_id", &AimGuide::LevelId);
    field("des", &AimGuide::Des);
  }
};

struct Language {
  int Id = 0;
  std::string ChineseSimple;
  std::string ChineseTraditional;
  std::string English;

  static void DescribeFields(auto&& field) {
    field("id", &Language::Id);
    field("chinese_simple", &Language::ChineseSimple);
    field("chinese_traditional", &Language::ChineseTraditional);
    field("english", &Language::English);
  }
};

}  // namespace orvane
