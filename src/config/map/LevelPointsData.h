#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "config/StoredNames.h"

// A level's map, as stored in "LevelPointData_<number>.bytes". Points and positions are held by shared_ptr
// because their identity matters: two pieces of a track meet in one and the same point.
namespace orvane {

enum class TangentMode { Linear, Continuous, Broken };
constexpr StoredName StoredNameOf(TangentMode) { return GameClass("Orvane.Runtime.MapData.TangentMode"); }

// A control point of a track, in world units.
struct SplinePoint {
  struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static std::shared_ptr<Vector3> From(glm::vec3 v) { return std::make_shared<Vector3>(v.x, v.y, v.z); }
    glm::vec3 ToVector3() const { return {x, y, z}; }

    static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.MapData.SplinePoint+Vector3");
    static void DescribeFields(auto&& field) {
      field("x", &Vector3::x);
      field("y", &Vector3::y);
      field("z", &Vector3::z);
    }
  };

  std::shared_ptr<Vector3> position;
  std::shared_ptr<Vector3> leftTangent;   // Incoming, relative to the point.
  std::shared_ptr<Vector3> rightTangent;  // Outgoing, relative to the point.
  // Recorded by the editor; drawing does not use these.
  TangentMode mode = TangentMode::Linear;
  float height = 1;
  int spriteIndex = 0;
  bool corner = false;

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.MapData.SplinePoint");
  static void DescribeFields(auto&& field) {
    field("position", &SplinePoint::position);
    field("leftTangent", &SplinePoint::leftTangent);
    field("rightTangent", &SplinePoint::rightTangent);
    field("mode", &SplinePoint::mode);
    field("height", &SplinePoint::height);
    field("spriteIndex", &SplinePoint::spriteIndex);
    field("corner", &SplinePoint::corner);
  }
};

using SplinePiece = std::vector<std::shared_ptr<SplinePoint>>;

// One track: its pieces in order, each starting with the last point of the one before.
struct PathData {
  std::vector<SplinePiece> Path;

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.MapData.PathData");
  static void DescribeFields(auto&& field) { field("Path", &PathData::Path); }
};

struct LevelPointsData {
  int level = 0;  // The map's number.
  std::vector<PathData> Paths;
  orvane::EmitterType EmitterType = orvane::EmitterType::None;
  // Only the member of the current layout counts; the others keep what they held.
  std::shared_ptr<SplinePoint::Vector3> EmitterPos;
  std::vector<std::shared_ptr<SplinePoint::Vector3>> ChangePos;
  std::vector<std::shared_ptr<SplinePoint::Vector3>> MovingPosPoints;

  static constexpr StoredName kStoredName = GameClass("Orvane.Runtime.MapData.LevelPointsData");
  static void DescribeFields(auto&& field) {
    field("level", &LevelPointsData::level);
    field("Paths", &LevelPointsData::Paths);
    field("EmitterType", &LevelPointsData::EmitterType);
    field("EmitterPos", &LevelPointsData::EmitterPos);
    field("ChangePos", &LevelPointsData::ChangePos);
    field("MovingPosPoints", &LevelPointsData::MovingPosPoints);
  }
};

}  // namespace orvane
