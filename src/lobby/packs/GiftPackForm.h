#pragma once

#include "host/core/DateTime.h"
#include "lobby/packs/PackPriceTag.h"
#include "lobby/rewards/AwardList.h"
#include "lobby/widgets/ClosableForm.h"

namespace orvane {

// Offers a limited pack until its window closes, or once more just after, when it counts down the next window
// if that opens while it shows. Opened with FirstChargeOpenArgs.
class GiftPackForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 protected:
  struct Kind {
    GiftPackLimitType limitType;
    std::string_view buyButtonField;
    std::string_view remainTimeField;
  };

  explicit GiftPackForm(Kind kind) : m_Kind(kind) {}

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  Routine AwaitNextWindow();
  Routine StartCountDown(DateTime lockTime);
  const GiftPackData& Pack() const;

  Kind m_Kind;
  Handle<Button> m_BuyButton;
  Handle<Text> m_RemainTimeText;
  Handle<AwardList> awardRoot;
  PackPriceTag m_PriceTag;
};

class FirstChargeForm : public GiftPackForm {
 public:
  FirstChargeForm()
      : GiftPackForm({GiftPackLimitType::OnlyOne, "firstChargeBuyBtn", "firstChargeRemainTimeText"}) {}
};

class TodayGiftForm : public GiftPackForm {
 public:
  TodayGiftForm() : GiftPackForm({GiftPackLimitType::EveryDay, "buyButton", "remainTimeText"}) {}
};

}  // namespace orvane
