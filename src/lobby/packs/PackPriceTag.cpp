/*
 * Writes a pack's price, list price and discount text into labels that the owning component
 * declares as its own fields.
 */
#include "lobby/packs/PackPriceTag.h"

#include <cmath>

#include "lobby/widgets/Numbers.h"

namespace orvane {

void PackPriceTag::DeclareFields(Fields& fields) {
  fields.Required("priceText", priceText);
  fields.Required("oriPriceText", oriPriceText);
  fields.Required("desText", desText);
  fields.Required("desObj", desObj);
}

void PackPriceTag::Show(const GiftPackStyle& style) const {
  priceText->SetText(PriceGlyphs(static_cast<int>(style.Price)));
  // std::round takes halves away from zero, so 12.5 reads 13; the format alone would give the even
  // 12.
  oriPriceText->SetText(fmt::format("原价{:.0f}元", std::round(style.OriPrice)));
  desText->SetText(style.DisCountDesc);
  // Without a discount text the whole badge goes, not just its words.
  desObj->SetActive(!style.DisCountDesc.empty());
}

}  // namespace orvane
