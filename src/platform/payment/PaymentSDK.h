#pragma once

#include <string>

#include "framework/core/Singleton.h"
#include "host/core/Callback.h"

namespace orvane {

// Purchases, as screens make them.
class PaymentSDK : public MonoSingleton<PaymentSDK> {
 public:
  // Asks the channel for the payment behind the wait overlay; a failure shows a tip. `success` grants the
  // goods, so its owner must last until the answer: inside the call on the default channel, frames later on
  // Android.
  void Pay(const std::string& goodName, const std::string& productId, Callback<> success);

  // Gives what buying the product gives, without a payment. An unknown id gives nothing.
  void GetGoodsByGoodsId(const std::string& goodsId);
};

}  // namespace orvane
