#pragma once

#include <string>

#include "config/GlobalDataTable.h"

namespace orvane {

// What a product id stands for; the first member that is set decides.
struct Product {
  const ShopCoinData* coins = nullptr;
  const GiftPackData* pack = nullptr;
  bool isPiggyBank = false;

  explicit operator bool() const { return coins || pack || isPiggyBank; }

  static Product Find(const std::string& id) {
    // The shop's advert item has the empty id, and is no product.
    if (id.empty()) return {};
    const Tables& tables = *GlobalDataTable::Tables();
    return {tables.TbShopCoinData ? tables.TbShopCoinData->FindFirst(&ShopCoinData::Commodity, id) : nullptr,
            tables.TbGiftPackData ? tables.TbGiftPackData->FindFirst(&GiftPackData::Commodity, id) : nullptr,
            id.find("piggybank") != std::string::npos};
  }
};

}  // namespace orvane
