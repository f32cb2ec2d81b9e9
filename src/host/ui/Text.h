#pragma once

#include "host/draw/Sprite.h"
#include "host/text/TextLayout.h"
#include "host/ui/Alignment.h"
#include "host/ui/Graphic.h"

namespace orvane {

// A label in the game's typeface. <sprite=N> draws a glyph of its sprite set, and <color=#RRGGBB>...</color>
// recolours a stretch. The pointer passes through it unless its template says otherwise.
class Text final : public Graphic {
 public:
  Text() { SetRaycastTarget(false); }
  void DeclareFields(Fields& fields) override;

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text);
  int FontSize() const { return m_FontSize; }
  void SetFontSize(int size);
  // Off for what the player typed.
  void SetReadsTags(bool reads);

  // The size of the text as it is shown.
  Vec2 ContentSize() const;
  // Where a further character would start, at the middle of the last line, in the object's own units.
  Vec2 EndPosition() const;

  void Draw(Painter& painter) const override;

 private:
  void OnCreate() override;
  void OnStart() override { Refit(); }
  void Invalidate();
  void Refit();
  void Arrange() const;
  void ArrangeAt(float size, float maxWidth) const;
  Vec2 ArrangedSize() const;
  Vec2 LineStart(int line) const;
  const Sprite* SpriteOf(const TextLayout::Item& item) const;
  float SpriteScale() const;
  void DrawCharacters(Painter& painter, bool outline) const;

  std::string m_Text;
  int m_FontSize = 32;
  Alignment m_Alignment = Alignment::Center;
  bool m_Wrap = false;
  bool m_Shrink = true;
  bool m_ReadsTags = true;
  ContentFit m_Fit = ContentFit::None;
  float m_LineSpacing = 1.35f;
  float m_LetterSpacing = 0;
  std::optional<Color> m_Outline;
  std::optional<float> m_OutlineWidth;
  std::optional<float> m_OutlineDrop;
  std::optional<Color> m_BottomColor;
  AssetRef<SpriteSet> m_Sprites;

  mutable TextLayout m_Layout;
  mutable std::optional<Vec2> m_ArrangedFor;  // The rect's size; none when the layout is out of date.
  mutable float m_ShownSize = 0;
};

}  // namespace orvane
