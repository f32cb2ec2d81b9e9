#pragma once

#include "host/draw/Drawable.h"
#include "host/draw/Sprite.h"

namespace orvane {

// How one layer of a line looks; a data asset.
struct Material {
  AssetRef<Sprite> sprite;  // Runs from left to right along the line; none is plain colour.
  Color color;
  bool additive = false;
  float width = 1;    // As a share of the line's.
  bool tile = false;  // Repeats the sprite in its own proportions, whatever the texture scale.
  float scroll = 0;   // Repeats a second, towards the line's end.

  void DeclareFields(Fields& fields);
};

// A line through points, drawn once for each material, the first lowest.
class LineRenderer final : public FieldDrawable {
 public:
  void DeclareFields(Fields& fields) override;

  // World positions, unless the template says otherwise.
  const std::vector<Vec3>& Points() const { return m_Points; }
  void SetPoints(std::span<const Vec3> points) { m_Points.assign(points.begin(), points.end()); }
  void SetPoints(Vec3 from, Vec3 to) { m_Points = {from, to}; }
  float Length() const;
  void SetWidth(float width) { m_Width = width; }
  void SetGradient(Color start, Color end);

  void SetMaterials(const std::vector<AssetRef<Material>>& materials);
  // Along the line, for this renderer alone: where the sprite starts, and how often it repeats.
  float TextureOffset(int material) const { return m_Layers.at(material).offset; }
  void SetTextureOffset(int material, float offset) { m_Layers.at(material).offset = offset; }
  void SetTextureScale(int material, float repeats) { m_Layers.at(material).repeats = repeats; }

  void Draw(Painter& painter) const override;

 private:
  struct MaterialLayer {
    AssetRef<Material> material;
    float offset = 0;
    float repeats = 1;
  };

  void OnCreate() override { SetMaterials(m_TemplateMaterials); }
  void DrawLayer(Painter& painter, const MaterialLayer& layer) const;

  std::vector<Vec3> m_Points;
  bool m_WorldSpace = true;
  float m_Width = 0.1f;
  Color m_StartColor, m_EndColor;
  std::vector<AssetRef<Material>> m_TemplateMaterials;
  std::vector<MaterialLayer> m_Layers;
};

}  // namespace orvane
