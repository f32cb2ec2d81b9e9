#pragma once

#include "host/draw/Animator.h"
#include "lobby/widgets/TimedOfferBtn.h"

namespace orvane {

// The home page's button for the piggy bank, with the coins that are in it.
class PiggyBankBtn : public TimedOfferBtn {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool IsOn() override;
  DateTime EndTime() override;
  void OnTick() override;
  void OnEnded() override;
  void OnCoinChange();
  void CountCoins();

  Handle<Text> curCoinText;
  Handle<Animator> animator;
  int m_ShownCoins = 0;
};

}  // namespace orvane
