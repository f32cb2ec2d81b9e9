/*
 * Presents the piggy bank for purchase, and a second form that asks again when the last chance is
 * dismissed. Opening notes the popup in the record, sets the time label, then draws the bank and
 * plays the coin bubble. One button buys or leads to a level, depending on whether the coins have
 * reached the middle mark. Both forms buy through PiggyBank::Buy and close when it succeeds.
 */
#include "lobby/piggybank/PiggyBankForm.h"

#include "lobby/piggybank/PiggyBank.h"
#include "lobby/widgets/Countdown.h"
#include "lobby/widgets/Numbers.h"

namespace orvane {

class StartGameForm;

namespace {

using PiggyBank::Record;

constexpr float kFillSeconds = 0.5f;
constexpr float kBubbleDelay = 0.5f;

// Index 1 is the middle mark: with marks of 100, 200 and 300, the bank can be bought from 200
// coins.
bool IsBuyable() { return Record().CurCoinCount() >= Record().GetProgressCoins()[1]; }

}  // namespace

ORVANE_COMPONENT(PiggyBankForm);
ORVANE_COMPONENT(PiggyBankTipForm);

void PiggyBankForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("infoBtn", infoBtn);
  fields.Required("remainTimeText", remainTimeText);
  fields.Required("animObjList", animObjList);
  fields.Required("bubbleObj", bubbleObj);
  fields.Required("curCoinText", curCoinText);
  fields.Required("progressCoinTextList", progressCoinTextList);
  fields.Required("progressImage", progressImage);
  fields.Required("commonBtn", commonBtn);
  fields.Required("priceText", priceText);
  fields.Required("btnDesPlate", btnDesPlate);
  fields.Required("goToImage", goToImage);
  fields.Required("lastChanceObj", lastChanceObj);
  fields.Required("infoPlate", infoPlate);
}

void PiggyBankForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  infoBtn->onClick.Add(infoPlate.Get(), &InfoPlate::Show);
  // Decided at the click, not when the form opens, so it follows the coins held at that moment.
  commonBtn->onClick.Add(this, [this] { IsBuyable() ? Buy() : GoToGame(); });
}

void PiggyBankForm::OnOpen(const UserData& userData) {
  ClosableForm::OnOpen(userData);
  // Presence alone counts: even a value of false would open the last chance.
  m_IsLast = userData.HasValue();
  lastChanceObj->SetActive(m_IsLast);
  Record().SetIsTodayPopUp(true);
  if (m_IsLast) {
    // Marks the closing offer as shown, which a purchase does as well.
    Record().SetIsEndPopUp(true);
    remainTimeText->SetText(Countdown::kEnded);
  } else {
    // Not awaited, so the label counts down by itself while the rest of the form is set up.
    Countdown::UntilEnded(remainTimeText, PiggyBank::EndTime());
  }
  infoPlate->Hide();
  ShowBank();
  ShowBubble();
}

void PiggyBankForm::ShowBank() {
  const auto marks = Record().GetProgressCoins();
  // There may be fewer labels than marks, but not more: at() throws when a label has no mark.
  for (size_t mark = 0; mark < progressCoinTextList.size(); ++mark)
    progressCoinTextList[mark]->SetText(StringUtil::DigitToString(marks.at(mark)));
  Tween::KillAll(progressImage);
  // Starts from empty on each opening, after any older fill has been stopped, so the bar grows to
  // its share.
  progressImage->SetFillAmount(0);
  Tween::Fill(progressImage, ShareOf(Record().CurCoinCount(), Record().CurMaxCoinCount()), kFillSeconds)
      .SetEase(Ease::Linear);

  priceText->SetText(PriceGlyphs(Record().CurLevelPrice()));
  priceText->Node().SetActive(IsBuyable());
  // Exactly one of the price and the go-to picture is on, matching what commonBtn will do.
  goToImage->SetActive(!IsBuyable());
  btnDesPlate->SetActive(Record().IsFull());
  animObjList.at(kLow)->SetActive(!IsBuyable());
  animObjList.at(kBuyable)->SetActive(IsBuyable());
  // The full look is switched on its own and adds to the buyable one; it doesn't replace it.
  animObjList.at(kFull)->SetActive(Record().IsFull());
}

Routine PiggyBankForm::ShowBubble() {
  // The count is zeroed while the bubble is about to be hidden, so an old number doesn't show when
  // it reappears after the delay.
  ShowCount(curCoinText, 0);
  bubbleObj->SetActive(false);
  co_await Seconds(kBubbleDelay);
  bubbleObj->SetActive(true);
  // What the bank holds, also at its last chance.
  if (Record().IsFull()) co_return curCoinText->SetText("已满");
  // Rises from the zero set above, over the same half second that the bar takes.
  CountTo(curCoinText, Record().CurCoinCount(), kFillSeconds);
}

void PiggyBankForm::Buy() {
  PiggyBank::Buy({this, [this] { Close(); }});
}

void PiggyBankForm::GoToGame() {
  // Calls the base Close directly, so leaving for a level doesn't bring up the last-chance
  // reminder. The level form opens from the close callback.
  GuiForm::Close([] { GameEntry::UI().OpenUIForm<StartGameForm>(false); });
}

void PiggyBankForm::Close() {
  // A repeated call while closing would otherwise open a second reminder.
  if (IsClosing()) return;
  GuiForm::Close();
  // The reminder needs coins still in the bank, so a purchase that has emptied it closes the form
  // without one.
  if (m_IsLast && Record().CurCoinCount() > 0)
    GameEntry::UI().OpenUIForm<PiggyBankTipForm>(nullptr, UIGroup::TopMost);
}

void PiggyBankTipForm::DeclareFields(Fields& fields) {
  ClosableForm::DeclareFields(fields);
  fields.Required("buyBtn", buyBtn);
  fields.Required("coinText", coinText);
  fields.Required("priceText", priceText);
}

void PiggyBankTipForm::OnInit(const UserData& userData) {
  ClosableForm::OnInit(userData);
  buyBtn->onClick.Add(this, &PiggyBankTipForm::OnClickBuyBtn);
}

void PiggyBankTipForm::OnOpen(const UserData& userData) {
  ClosableForm::OnOpen(userData);
  // The amount and price are read on every opening, since a form set up once may show a different
  // bank later.
  coinText->SetText(StringUtil::DigitToString(Record().CurCoinCount()));
  priceText->SetText(PriceGlyphs(Record().CurLevelPrice()));
}

void PiggyBankTipForm::OnClickBuyBtn() {
  // The form is the owner of the closing step, while the record is updated by PiggyBank::Buy
  // itself.
  PiggyBank::Buy({this, [this] { Close(); }});
}

}  // namespace orvane
