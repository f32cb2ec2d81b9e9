#pragma once

#include <optional>

#include "config/map/LevelPointsData.h"
#include "host/draw/SplineStrip.h"

namespace orvane {

// A track's stored pieces seen as one row of points, in which a joint shared by two pieces counts once.
// Whatever is not edited keeps its stored object, and so its values and its sharing.
class EditableTrack {
 public:
  // A place on the curve: `t` of the way from point `span` to the next.
  struct Spot {
    int span;
    float t;
    float distance;  // From the position that was asked about.
  };

  // Throws std::invalid_argument for a point that is missing or broken.
  explicit EditableTrack(PathData data = {});

  const PathData& Data() const { return pathData; }
  const std::vector<StripPoint>& Points() const { return m_Points; }
  int Count() const { return static_cast<int>(m_Points.size()); }
  std::optional<Spot> Nearest(Vec3 position) const;

  void SetPoint(int index, const StripPoint& point);
  // Bends the former end so that the curve runs on smoothly.
  void Append(Vec3 position);
  // The curve keeps its shape.
  void Insert(const Spot& spot);
  void Remove(int index);

  // Whether a piece ends at this point and another follows.
  bool IsCrop(int index) const;
  // Only a point inside a piece can split it.
  bool CanCrop(int index) const;
  void Crop(int index);
  void CancelCrop(int index);
  void CancelAllCrops();

 private:
  struct Place {
    size_t piece;
    size_t point;
  };

  bool SharesJointWithPrevious(size_t piece) const;
  void Smoothen(int index);
  void Renumber();

  PathData pathData;
  std::vector<Place> m_Places;  // A shared joint is found at the end of the earlier piece.
  std::vector<StripPoint> m_Points;
};

}  // namespace orvane
