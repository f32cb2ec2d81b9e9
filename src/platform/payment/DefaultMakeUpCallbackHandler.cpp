#include "platform/payment/DefaultMakeUpCallbackHandler.h"

#include "framework/feedback/UIExtend.h"
#include "host/core/Console.h"
#include "host/tasks/Waits.h"
#include "platform/payment/PaymentSDK.h"
#include "platform/payment/Product.h"
#include "playerdata/UserDataManager.h"

namespace orvane {
namespace {

void Note(LogLevel level, const std::string& line) { Console::Write(level, "[补单]" + line); }

std::string BatchTip(int delivered, int failed) {
  if (delivered == 0) return "批量补单失败，请联系客服";
  if (failed == 0) return fmt::format("批量补单完成！成功处理 {0} 个订单", delivered);
  return fmt::format("批量补单完成！成功 {0} 个，失败 {1} 个", delivered, failed);
}

}  // namespace

Task<> DefaultMakeUpCallbackHandler::OnOrderPushed(std::string productId) {
  Note(LogLevel::Info, "MakeUpCallBack = " + productId);
  co_await Until(UserDataManager::IsLoaded);
  HandleMakeUpCallback(productId, true);
}

bool DefaultMakeUpCallbackHandler::HandleMakeUpCallback(const std::string& productId, bool showTips) {
  const auto report = [showTips](LogLevel level, const std::string& line, const char* tip) {
    Note(level, line);
    if (showTips) UIExtend::ShowTips(tip);
    return level == LogLevel::Info;
  };
  if (productId.empty()) return report(LogLevel::Error, "产品ID为空", "补单失败：产品ID为空");
  if (!PaymentSDK::Ins()) return report(LogLevel::Error, "PaymentSDK未初始化", "补单失败：支付系统未初始化");
  try {
    Note(LogLevel::Info, "开始处理产品ID: " + productId);
    if (!ValidateProduct(productId)) {
      return report(LogLevel::Warning, "未找到商品ID: " + productId, "补单失败：商品不存在");
    }
    PaymentSDK::Ins()->GetGoodsByGoodsId(productId);
    return report(LogLevel::Info, "补单处理完成: " + productId, "补单成功！已发放对应奖励");
  } catch (const std::exception& error) {
    return report(LogLevel::Error, fmt::format("补单处理失败: {}", error.what()), "补单处理失败，请联系客服");
  }
}

int DefaultMakeUpCallbackHandler::HandleBatchMakeUpCallback(const std::vector<std::string>& productIds,
                                                            bool showTips) {
  if (productIds.empty()) {
    Note(LogLevel::Warning, "批量处理：产品ID数组为空");
    if (showTips) UIExtend::ShowTips("没有需要补单的订单");
    return 0;
  }
  int delivered = 0;
  int failed = 0;
  for (const std::string& productId : productIds)
    ++(HandleMakeUpCallbackSilent(productId) ? delivered : failed);
  if (showTips) UIExtend::ShowTips(BatchTip(delivered, failed));
  Note(LogLevel::Info,
       fmt::format("批量处理完成: 成功 {0}/{1}, 失败 {2}", delivered, productIds.size(), failed));
  return delivered;
}

bool DefaultMakeUpCallbackHandler::ValidateProduct(const std::string& productId) {
  if (!GlobalDataTable::Tables()) {
    Note(LogLevel::Error, "数据表未初始化");
    return false;
  }
  const auto [coins, pack, isPiggyBank] = Product::Find(productId);
  if (coins) {
    Note(LogLevel::Info, fmt::format("找到金币商品: {0}, 金币数量: {1}", coins->GoodName, coins->CoinAmount));
  } else if (pack) {
    Note(LogLevel::Info, "找到礼包商品: " + productId);
  } else if (isPiggyBank) {
    Note(LogLevel::Info, "找到存钱罐商品: " + productId);
  }
  return coins || pack || isPiggyBank;
}

}  // namespace orvane
