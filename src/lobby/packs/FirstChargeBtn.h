#pragma once

#include "config/Enums.h"
#include "lobby/widgets/TimedOfferBtn.h"

namespace orvane {

// The home page's button for a limited pack.
class FirstChargeBtn : public TimedOfferBtn {
 public:
  void DeclareFields(Fields& fields) override;
  void Show() override;

 private:
  bool IsOn() override;
  DateTime EndTime() override;
  void OnEnded() override;

  GiftPackLimitType type{};
};

}  // namespace orvane
