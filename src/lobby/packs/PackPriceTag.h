#pragma once

#include "config/rows/EconomyRows.h"
#include "host/ui/Text.h"

namespace orvane {

// The labels that give a pack's price, its list price and its discount.
struct PackPriceTag {
  // As fields of the component that holds it.
  void DeclareFields(Fields& fields);
  void Show(const GiftPackStyle& style) const;

  Handle<Text> priceText;
  Handle<Text> oriPriceText;
  Handle<Text> desText;
  Handle<SceneObject> desObj;
};

}  // namespace orvane
