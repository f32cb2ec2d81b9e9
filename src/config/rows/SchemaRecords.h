/*
 * Plain value records, each with a DescribeFields that hands a visitor its JSON keys paired with
 * member pointers. The visitor supplies the action, so one list serves reading and printing alike.
 * LevelData nests vector2 and vector3, so a visitor that recurses into a field goes on through
 * their own lists.
 */
#pragma once

#include "config/Enums.h"

// Records that the table schema offers and no table uses at present.
namespace orvane {

struct vector2 {
  float X = 0;
  float Y = 0;

  // TableReader matches keys exactly, so these stay lower case: a record with "X" instead of "x"
  // is rejected, as x then counts as missing.
  static void DescribeFields(auto&& field) {
    field("x", &vector2::X);
    field("y", &vector2::Y);
  }
};

struct vector3 {
  float X = 0;
  float Y = 0;
  float Z = 0;

  static void DescribeFields(auto&& field) {
    field("x", &vector3::X);
    field("y", &vector3::Y);
    field("z", &vector3::Z);
  }
};

struct vector4 {
  float X = 0;
  float Y = 0;
  float Z = 0;
  float W = 0;

  static void DescribeFields(auto&& field) {
    field("x", &vector4::X);
    field("y", &vector4::Y);
    field("z", &vector4::Z);
    field("w", &vector4::W);
  }
};

// A point of a track's spline.
struct LevelData {
  vector2 Pos;
  vector3 LeftTangent;
  vector3 RightTangent;

  static void DescribeFields(auto&& field) {
    field("Pos", &LevelData::Pos);
    field("LeftTangent", &LevelData::LeftTangent);
    field("RightTangent", &LevelData::RightTangent);
  }
};

struct MutatedBallValue {
  VaryBallType Type{};
  int MaxLevel = 0;
  float ImProveValue = 0;
  float BaseValue = 0;
  int LevelCost = 0;

  static void DescribeFields(auto&& field) {
    field("Type", &MutatedBallValue::Type);
    field("MaxLevel", &MutatedBallValue::MaxLevel);
    field("ImProveValue", &MutatedBallValue::ImProveValue);
    field("BaseValue", &MutatedBallValue::BaseValue);
    field("LevelCost", &MutatedBallValue::LevelCost);
  }
};

}  // namespace orvane
