#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/Enums.h"
#include "config/rows/TuningRows.h"

// The lobby's offers and goals. Prices are yuan.
namespace orvane {

struct GiftPackStyle {
  float OriPrice = 0;
  float Price = 0;
  GiftPackLimitType LimitType{};
  std::string Name;
  std::string DisCountDesc;  // Empty hides the label.

  static void DescribeFields(auto&& field) {
    field("OriPrice", &GiftPackStyle::OriPrice);
    field("Price", &GiftPackStyle::Price);
    field("LimitType", &GiftPackStyle::LimitType);
    field("Name", &GiftPackStyle::Name);
    field("DisCountDesc", &GiftPackStyle::DisCountDesc);
  }
};

struct GiftPackPropData {
  PropType Type{};
  int Amount = 0;

  static void DescribeFields(auto&& field) {
    field("Type", &GiftPackPropData::Type);
    field("Amount", &GiftPackPropData::Amount);
  }
};

// Id 0 is the first-charge pack and id 1 the daily pack.
struct GiftPackData {
  int Id = 0;
  GiftPackStyle Style;
  int CoinAmount = 0;
  std::string Commodity;  // The product id.
  std::string GoodName;
  std::vector<GiftPackPropData> InGamePropInfo;
  std::vector<GiftPackPropData> OutGamePropInfo;
  int ApperTime = 0;      // Hours on offer.
  int DisappearTime = 0;  // Hours from one offer's start to the next.

  static void DescribeFields(auto&& field) {
    field("id", &GiftPackData::Id);
    field("style", &GiftPackData::Style);
    field("coin_amount", &GiftPackData::CoinAmount);
    field("commodity", &GiftPackData::Commodity);
    field("good_name", &GiftPackData::GoodName);
    field("in_game_prop_info", &GiftPackData::InGamePropInfo);
    field("out_game_prop_info", &GiftPackData::OutGamePropInfo);
    field("ApperTime", &GiftPackData::ApperTime);
    field("DisappearTime", &GiftPackData::DisappearTime);
  }
};

struct ShopCoinData {
  int Id = 0;
  int Price = 0;  // -1 marks the item that is paid for with an advert.
  int CoinAmount = 0;
  int IconId = 0;
  std::optional<int> Times;  // In the first row: advert grants a day.
  std::string Commodity;     // The product id.
  std::string GoodName;

  static void DescribeFields(auto&& field) {
    field("id", &ShopCoinData::Id);
    field("price", &ShopCoinData::Price);
    field("coin_amount", &ShopCoinData::CoinAmount);
    field("icon_id", &ShopCoinData::IconId);
    field("times", &ShopCoinData::Times);
    field("commodity", &ShopCoinData::Commodity);
    field("good_name", &ShopCoinData::GoodName);
  }
};

struct PropUnLock {
  int Id = 0;
  PropType Type{};
  int UnLockLevelId = 0;

  static void DescribeFields(auto&& field) {
    field("id", &PropUnLock::Id);
    field("type", &PropUnLock::Type);
    field("UnLock_level_id", &PropUnLock::UnLockLevelId);
  }
};

// One stage of the collection task. Ids run 0, 1, 2... in file order.
struct CollectTaskData {
  int Id = 0;
  BallType TargetType{};
  int CollectCount = 0;
  GiftPackPropData Award;

  static void DescribeFields(auto&& field) {
    field("id", &CollectTaskData::Id);
    field("target_type", &CollectTaskData::TargetType);
    field("collect_count", &CollectTaskData::CollectCount);
    field("award", &CollectTaskData::Award);
  }
};

// One chest of the key ladder, found by its position.
struct LevelKey {
  int Id = 0;
  int NeedKeyCount = 0;
  std::vector<SignData> Awards;

  static void DescribeFields(auto&& field) {
    field("id", &LevelKey::Id);
    field("need_key_count", &LevelKey::NeedKeyCount);
    field("awards", &LevelKey::Awards);
  }
};

}  // namespace orvane
