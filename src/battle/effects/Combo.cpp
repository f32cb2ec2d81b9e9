/*
 * Builds the combo label from sprites picked by count, plays the matching sound, then floats the
 * label up one unit in a second and hides it. The tier chosen from the count decides both the
 * sound and the sprite names.
 */
#include "battle/effects/Combo.h"

#include <fmt/core.h>

#include "framework/sound/SoundExtension.h"
#include "framework/values/ComboType.h"
#include "host/content/Content.h"
#include "host/draw/SpriteRenderer.h"
#include "host/tween/Tween.h"

namespace orvane {
namespace {

// The bounds are inclusive: 4 is still Yellow, 5 to 8 are Blue, 9 and up Purple.
std::pair<ComboType, SoundType> TierOf(int count) {
  if (count <= 4) return {ComboType::Yellow, SoundType::Combo_1};
  if (count <= 8) return {ComboType::Blue, SoundType::Combo_2};
  return {ComboType::Purple, SoundType::Combo_3};
}

AssetRef<Sprite> LoadPart(const auto& prefix, const auto& suffix) {
  return Content::LoadNow<Sprite>(fmt::format("{}_{}", prefix, suffix));
}

}  // namespace

ORVANE_COMPONENT(Combo);

void Combo::DeclareFields(Fields& fields) {
  fields.Required("desSprite", desSprite);
  fields.Required("charSprite", charSprite);
  fields.Required("numSprite1", numSprite1);
  fields.Required("numSprite2", numSprite2);
  fields.Required("farthestX", m_FarthestX);
  fields.Required("highestY", m_HighestY);
}

void Combo::OnShow(const UserData& info) {
  const auto& args = info.As<ComboArgs>();
  // There are only two digit sprites, so 120 shows as 99.
  const int count = std::min(args.ComboCount, 99);
  const auto [tier, sound] = TierOf(count);
  const std::string_view tierName = ComboTypeExtension::ToStr(tier);
  SoundExtension::PlaySound(sound);
  desSprite->SetSprite(LoadPart("Des", tierName));
  charSprite->SetSprite(LoadPart("Char", tierName));
  // 12 becomes Num_1 and Num_2. A single digit uses one sprite named after the tier, and the
  // second renderer is emptied in case an earlier combo filled it.
  numSprite1->SetSprite(count > 9 ? LoadPart("Num", count / 10) : LoadPart(count, tierName));
  numSprite2->SetSprite(count > 9 ? LoadPart("Num", count % 10) : nullptr);

  const Vec3 start(std::clamp(args.Position.x, -m_FarthestX, m_FarthestX),
                   std::min(args.Position.y, m_HighestY), 0);
  Node().SetPosition(start);
  Tween::Move(&Node(), start + Vec3(0, 1, 0), 1).SetEase(Ease::OutExpo).OnComplete(this, &Combo::Hide);
}

}  // namespace orvane
