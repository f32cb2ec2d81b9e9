#pragma once

#include "host/draw/Sprite.h"
#include "host/ui/Graphic.h"

namespace orvane {

// Where a partly filled image starts from. Radial fills run from the top.
enum class FillOrigin { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

constexpr auto FieldNames(FillOrigin) {
  return std::to_array<std::string_view>(
      {"left", "right", "bottom", "top", "clockwise", "counter-clockwise"});
}

// Stretches a sprite over its rect, as a nine-slice when the sprite has a border. One whose template gives a
// colour but no sprite is a plain box; any other shows nothing while it has no sprite.
class Image final : public Graphic {
 public:
  void DeclareFields(Fields& fields) override;

  const AssetRef<Sprite>& GetSprite() const { return m_Sprite; }
  void SetSprite(AssetRef<Sprite> sprite);
  void SetNativeSize();

  float FillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount) { m_FillAmount = Clamp01(amount); }

  void Draw(Painter& painter) const override;

 private:
  void OnCreate() override;
  void TakeSizeIfNone();
  Rect Area() const;
  Rect FilledShare() const;
  void DrawSliced(Painter& painter, const Rect& area, const Rect& filled) const;
  void DrawRadial(Painter& painter, const Rect& area) const;

  AssetRef<Sprite> m_Sprite;
  bool m_IsPlainBox = false;
  bool m_PreserveAspect = false;
  bool m_Additive = false;
  float m_BorderScale = 1;
  FillOrigin m_FillOrigin = FillOrigin::Left;
  float m_FillAmount = 1;
};

}  // namespace orvane
