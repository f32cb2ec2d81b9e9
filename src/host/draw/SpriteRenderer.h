#pragma once

#include "host/draw/Drawable.h"
#include "host/draw/Sprite.h"

namespace orvane {

// Shows a sprite at its own size, with its pivot on the object; nothing while it has none.
class SpriteRenderer final : public FieldDrawable {
 public:
  void DeclareFields(Fields& fields) override;

  const AssetRef<Sprite>& GetSprite() const { return m_Sprite; }
  void SetSprite(AssetRef<Sprite> sprite) { m_Sprite = std::move(sprite); }

  void Draw(Painter& painter) const override;

 private:
  AssetRef<Sprite> m_Sprite;
  bool m_Additive = false;
  bool m_Upright = false;
};

}  // namespace orvane
