#pragma once

#include "battle/track/BallPath.h"
#include "config/map/LevelPointsData.h"
#include "host/content/Content.h"
#include "host/draw/SplineStrip.h"

namespace orvane {

// At the track's height. Throws std::invalid_argument for a point that is missing or broken.
std::vector<StripPoint> ToStripPoints(const SplinePiece& piece);

// Builds one track from its spline pieces: the strips, markers and hourglass that the player sees, and the
// paths that the balls roll on. It owns them all.
class PathManager final : public Component {
 public:
  void Init(PathData path, AssetRef<StripStyle> style);

  // Returns one path for each continuous run of pieces. Throws std::invalid_argument for a malformed track.
  std::vector<Handle<BallPath>> DrawPathGame();
  // Throws as DrawPathGame would, without a scene.
  static void Check(const PathData& path);

 private:
  SplineStrip& AddStrip(std::string name, std::vector<StripPoint> points, int sortingOrder);
  void PlaceMarkers() const;
  void PrecomputeBezierPoints();
  Task<> SetHourGlass(Vec3 position);

  PathData pathData;
  AssetRef<StripStyle> m_ShapeProfile;
  std::vector<Handle<SplineStrip>> m_StripRenderers;
  std::vector<std::unique_ptr<BallPath>> m_BallPaths;
};

}  // namespace orvane
