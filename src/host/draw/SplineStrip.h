#pragma once

#include "host/draw/Drawable.h"
#include "host/draw/Painter.h"
#include "host/draw/Sprite.h"

namespace orvane {

// How a strip looks; a data asset. Each layer repeats a sprite along the curve, the first lowest.
struct StripStyle {
  struct StripLayer {
    AssetRef<Sprite> sprite;  // Its height, times the points' height, is the strip's width.
    Color color;
    Vec2 offset;  // In design pixels, as for a shadow.

    void DeclareFields(Fields& fields);
  };
  std::vector<StripLayer> layers;

  void DeclareFields(Fields& fields);
};

// In the strip's own units; tangents are relative to the position.
struct StripPoint {
  Vec3 position;
  Vec3 leftTangent;
  Vec3 rightTangent;
  float height = 1;
};

// An open band along the cubic Bezier curve through its points.
class SplineStrip final : public FieldDrawable {
 public:
  void DeclareFields(Fields& fields) override;

  void SetStyle(AssetRef<StripStyle> style);
  // The least number of pieces that a span is drawn with.
  void SetDetail(int detail);
  const std::vector<StripPoint>& Points() const { return m_Points; }
  void SetPoints(std::vector<StripPoint> points);
  void SetPoint(int index, const StripPoint& point);

  void Draw(Painter& painter) const override;

 private:
  std::vector<Painter::Rib> BuildRibs(const StripStyle::StripLayer& layer) const;

  AssetRef<StripStyle> m_Style;
  int m_Detail = 16;
  std::vector<StripPoint> m_Points;
  mutable std::vector<std::vector<Painter::Rib>> m_Ribs;  // For each layer; empty when out of date.
};

}  // namespace orvane
