/*
 * Lays out a label, measures it and draws it. The layout is made on demand: Draw, ContentSize and
 * EndPosition call Arrange, which does nothing while the rect has the size it last worked for.
 * Changes to text, font size or tag reading go through Invalidate, which drops that layout and
 * refits the rect. ArrangedSize, LineStart and SpriteScale read the layout's results, so Arrange
 * must come before them.
 */
#include "host/ui/Text.h"

#include <limits>

#include "host/draw/Painter.h"
#include "host/text/GlyphAtlas.h"
#include "host/ui/CanvasStack.h"

namespace orvane {
namespace {

// Shares of the font size.
constexpr float kOutlineWidth = 0.113f;
constexpr float kOutlineDrop = 0.074f;
constexpr float kOutlinedFaceGain = 0.011f;  // A face looks thinner inside a dark outline.
constexpr float kSmallestShrink = 0.4f;

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

Color FromRgb(uint32_t rgb, float alpha) {
  // Red is in the highest of the three bytes: 0xFF8000 gives 1, 128 / 255 and 0.
  const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 255) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

}  // namespace

ORVANE_COMPONENT(Text);

void Text::DeclareFields(Fields& fields) {
  Graphic::DeclareFields(fields);
  fields.Optional("text", m_Text);
  fields.Optional("size", m_FontSize);
  fields.Optional("align", m_Alignment);
  fields.Optional("wrap", m_Wrap);
  fields.Optional("shrink", m_Shrink);
  fields.Optional("fit", m_Fit);
  fields.Optional("lineSpacing", m_LineSpacing);
  fields.Optional("letterSpacing", m_LetterSpacing);
  fields.Optional("outline", m_Outline);
  fields.Optional("outlineWidth", m_OutlineWidth);
  fields.Optional("outlineDrop", m_OutlineDrop);
  fields.Optional("bottomColor", m_BottomColor);
  fields.Optional("sprites", m_Sprites);
}

void Text::OnCreate() {
  Graphic::OnCreate();
  Invalidate();
}

void Text::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  Invalidate();
}

void Text::SetFontSize(int size) {
  m_FontSize = size;
  Invalidate();
}

void Text::SetReadsTags(bool reads) {
  m_ReadsTags = reads;
  Invalidate();
}

void Text::Invalidate() {
  // Comes before Refit, whose measuring would otherwise return the old layout's size.
  m_ArrangedFor.reset();
  Refit();
}

void Text::Refit() {
  if (m_Fit != ContentFit::None) GetRect().SetSize(Fitted(m_Fit, GetRect().Size(), ContentSize()));
}

Vec2 Text::ContentSize() const {
  Arrange();
  return ArrangedSize();
}

Vec2 Text::EndPosition() const {
  Arrange();
  const std::vector<float>& widths = m_Layout.LineWidths();
  return widths.empty() ? LineStart(0)
                        : LineStart(static_cast<int>(widths.size()) - 1) + Vec2(widths.back(), 0);
}

void Text::Arrange() const {
  const Vec2 size = GetRect().Size();
  if (m_ArrangedFor == size) return;
  m_ArrangedFor = size;
  // An axis that fits its content gets endless room, since its present size follows from the text
  // and must not limit it.
  Vec2 room = Fitted(m_Fit, size, Vec2(kUnbounded));
  // A rect without width or height sets no limit, rather than forcing the smallest font.
  if (room.x <= 0) room.x = kUnbounded;
  if (room.y <= 0) room.y = kUnbounded;

  m_Layout.Parse(m_Text, m_ReadsTags);
  const auto fullSize = static_cast<float>(std::max(m_FontSize, 1));
  for (float fontSize = fullSize;; --fontSize) {
    ArrangeAt(fontSize, m_Wrap ? room.x : kUnbounded);
    const Vec2 taken = ArrangedSize();
    // A single line may be taller than the rect without shrinking; height counts from two lines
    // on.
    const bool fits = taken.x <= room.x + 0.5f && (taken.y <= room.y || m_Layout.LineWidths().size() < 2);
    // Each step lays the text out again one unit smaller, wrapping included. From 32 the floor is
    // 12.8, so 13 is the last size tried, and it stays even if it doesn't fit.
    if (fits || !m_Shrink || fontSize - 1 < fullSize * kSmallestShrink) return;
  }
}

void Text::ArrangeAt(float size, float maxWidth) const {
  // Set before measuring, because SpriteScale uses it for the widths below.
  m_ShownSize = size;
  Font& font = CanvasStack::Get().GetFont();
  const auto widthOf = [&](const TextLayout::Item& item) {
    if (const Sprite* sprite = SpriteOf(item)) return (sprite->size.x + m_Sprites->spacing) * SpriteScale();
    // A sprite item whose sprite can't be found takes no width, and DrawCharacters skips it too.
    return item.sprite >= 0 ? 0 : font.Advance(item.character) * size + m_LetterSpacing;
  };
  m_Layout.Arrange(std::ref(widthOf), maxWidth);
}

Vec2 Text::ArrangedSize() const {
  const auto lines = static_cast<float>(std::max<size_t>(m_Layout.LineWidths().size(), 1));
  // The first line takes one font size and each further one the line spacing: 3 lines at 32 and
  // 1.35 take 32 * 3.7 = 118.4.
  return {m_Layout.Width(), m_ShownSize * (1 + (lines - 1) * m_LineSpacing)};
}

// The left end of the line, at its middle.
Vec2 Text::LineStart(int line) const {
  const Rect& rect = GetRect().LocalRect();
  // The width is this line's own but the height is the whole block's, so lines align singly across
  // and together vertically.
  const Vec2 taken(m_Layout.LineWidths().empty() ? 0 : m_Layout.LineWidths()[line], ArrangedSize().y);
  const Vec2 corner = rect.min + (rect.Size() - taken) * ShareOf(m_Alignment);
  // Climbs to the block's top, then down to the line's middle. Two lines at size 20 and spacing
  // 1.35 are 47 high, with middles at 37 and 10.
  return corner + Vec2(0, taken.y - m_ShownSize * (0.5f + static_cast<float>(line) * m_LineSpacing));
}

const Sprite* Text::SpriteOf(const TextLayout::Item& item) const {
  if (!m_Sprites) return nullptr;
  // Unsigned on purpose of the test below: a negative number, like a failed find, becomes a huge
  // index and ends as null.
  size_t index = item.sprite;
  if (item.character > ' ' && item.character < 0x80)
    index = m_Sprites->characters.find(static_cast<char>(item.character));
  // The first sprite must be there even when another is wanted, since SpriteScale divides by its
  // height.
  return index < m_Sprites->sprites.size() && m_Sprites->sprites[0] ? m_Sprites->sprites[index].get()
                                                                    : nullptr;
}

// One scale for the set, taken from its first sprite, so that the others keep their sizes relative
// to it.
float Text::SpriteScale() const { return m_ShownSize * m_Sprites->scale / m_Sprites->sprites[0]->size.y; }

void Text::Draw(Painter& painter) const {
  if (m_Text.empty()) return;
  Arrange();
  painter.Place(Node().LocalToWorld());
  // All outlines come before all faces, or a character's outline would cover its neighbour's face.
  if (m_Outline) DrawCharacters(painter, true);
  DrawCharacters(painter, false);
  for (const TextLayout::Item& item : m_Layout.Items()) {
    const Sprite* sprite = SpriteOf(item);
    if (!sprite) continue;
    const Vec2 center = LineStart(item.line) + Vec2(item.x + item.width / 2, 0);
    const Vec2 half = sprite->size * (SpriteScale() / 2);
    // Sprites take the label's alpha but not its colour.
    painter.Box(*sprite, {center - half, center + half}, painter.Shade(Color().WithAlpha(Alpha())));
  }
}

void Text::DrawCharacters(Painter& painter, bool outline) const {
  GlyphAtlas::Key key{.character = 0, .size = static_cast<int>(m_ShownSize)};
  const auto fullSize = static_cast<float>(std::max(m_FontSize, 1));
  if (outline) {
    // Widths are given for the full font size and shrink with the text: 4 at size 40 becomes 2
    // when shown at 20.
    key.thicken = m_OutlineWidth.value_or(kOutlineWidth * fullSize) * m_ShownSize / fullSize;
    key.drop = m_OutlineDrop.value_or(kOutlineDrop * fullSize) * m_ShownSize / fullSize;
  } else if (m_Outline) {
    key.thicken = kOutlinedFaceGain * m_ShownSize;
  }
  const Color top = outline ? m_Outline->WithAlpha(m_Outline->a * Alpha()) : GetColor();
  const Color bottom = !outline && m_BottomColor ? m_BottomColor->WithAlpha(Alpha()) : top;

  for (const TextLayout::Item& item : m_Layout.Items()) {
    if (item.sprite >= 0 || item.character <= ' ' || SpriteOf(item)) continue;
    key.character = item.character;
    const GlyphAtlas::Glyph& glyph = painter.Glyphs().Find(key);
    if (!glyph.texture) continue;
    const float baseline = -Font::kBaselineBelowMiddle * m_ShownSize;
    // widthOf adds the letter spacing to each advance; half of it goes before the glyph, which
    // centres the glyph in its share.
    const Vec2 pen = LineStart(item.line) + Vec2(item.x + m_LetterSpacing / 2, baseline);
    const auto shadeAt = [&](float y) {
      if (item.rgb && !outline) return painter.Shade(FromRgb(*item.rgb, Alpha()));
      // Blends by height about the line's middle: half the shown size above it is fully `top`, as
      // far below fully `bottom`. Clamping covers glyphs that reach further.
      return painter.Shade(Lerp(bottom, top, Clamp01((y + baseline) / m_ShownSize + 0.5f)));
    };
    painter.Box(glyph.texture, {pen + glyph.bottomLeft, pen + glyph.topRight},
                {glyph.uvBottomLeft, glyph.uvTopRight}, shadeAt(glyph.bottomLeft.y),
                shadeAt(glyph.topRight.y));
  }
}

}  // namespace orvane
