/*
 * Draws one day of the sign-in and grants its reward on a tap. Init sets what never changes for
 * the day; Show works out the state from the record and redraws only when it differs from the last
 * one. Sign acts in the Signing state alone, marks the day and calls Show to leave that state. The
 * label's picture loads in the background, so a change of state has to stop an earlier load.
 */
#include "lobby/sign/SignItem.h"

#include "config/GlobalDataTable.h"
#include "framework/GameEntry.h"
#include "framework/resource/EnumToResUtil.h"
#include "framework/values/StringUtil.h"
#include "lobby/widgets/Pictures.h"
#include "playerdata/records/LocalSignData.h"

namespace orvane {

namespace {

struct Look {
  const char* button;
  const char* label;
  Color outline;
};

Look LookOf(SignState state) {
  switch (state) {
    case SignState::Signed: return {"Button_Green", "had_Sign", {71 / 255.0f, 145 / 255.0f, 65 / 255.0f, 1}};
    case SignState::Signing: return {"Button_Yellow", "now_Sign", {1, 235 / 255.0f, 4 / 255.0f, 1}};
    // Also takes None and Missed, though Show never yields either.
    default: return {"Button_Gray", "waitting_Sign", {0.5f, 0.5f, 0.5f, 1}};
  }
}

LocalSignData& Record() { return UserDataManager::LocalData<LocalSignData>(); }

const SignData& RewardOf(int day) { return GlobalDataTable::Numbers().LobbySignData.at(day); }

}  // namespace

ORVANE_COMPONENT(SignItem);

void SignItem::DeclareFields(Fields& fields) {
  fields.Required("titleText", titleText);
  fields.Required("iconImage", iconImage);
  fields.Required("amountText", amountText);
  fields.Required("minutesObj", minutesObj);
  fields.Required("signBtn", signBtn);
  fields.Required("btnImage", btnImage);
  fields.Required("btnTextOutline", btnTextOutline);
  fields.Required("btnTextImage", btnTextImage);
  fields.Required("signedObj", signedObj);
  fields.Required("signingObj", signingObj);
}

void SignItem::Init(int index) {
  m_Index = index;
  signBtn->onClick.Add(this, &SignItem::Sign);
  // The index counts from zero and the title from one, so index 0 reads 第1天.
  titleText->SetText(fmt::format("第{}天", index + 1));
  const SignData& reward = RewardOf(index);
  ShowSprite(iconImage, reward.Type == PropType::Energy ? EnumToResUtil::GetUnLimitEnergyIcon()
                                                        : EnumToResUtil::GetPropIcon(reward.Type));
  amountText->SetText(StringUtil::DigitToString(reward.Amount));
  minutesObj->SetActive(reward.Type == PropType::UnLimitEnergy);
}

void SignItem::Show() {
  // With three days signed, indices 0 to 2 are Signed. Index 3 is Signing if today is still open
  // and UnSigned if not, and later ones are UnSigned.
  const int signedDays = Record().SignCount();
  const bool isDue = m_Index == signedDays && !Record().IsSignToday();
  const SignState state = m_Index < signedDays ? SignState::Signed
                          : isDue              ? SignState::Signing
                                               : SignState::UnSigned;
  // The exchange stores the new state and returns the old. The first call always gets past this
  // line, because the state starts as None.
  if (std::exchange(m_SignState, state) == state) return;
  // An older label that finished loading late would otherwise replace the new one.
  CancelTasks();
  OnChangeState(state);
}

Task<> SignItem::OnChangeState(SignState state) {
  const Look look = LookOf(state);
  signedObj->SetActive(state == SignState::Signed);
  signingObj->SetActive(state == SignState::Signing);
  ShowSprite(btnImage, look.button);
  btnTextOutline->SetColor(look.outline);
  // What stands above takes effect at once; from here on the rest waits for the label to load.
  btnTextImage->SetSprite(co_await GameEntry::Resource().LoadAsset<Sprite>(look.label));
  // Has to follow SetSprite, as the size is taken from the sprite now in place.
  btnTextImage->SetNativeSize();
}

void SignItem::Sign() {
  // Turns away taps on days already signed or not yet due.
  if (m_SignState != SignState::Signing) return;
  // Once today is marked, no day counts as due, so Show moves this item out of Signing and a
  // further tap grants nothing.
  Record().SetIsSignToday(true);
  Show();
  UserDataManager::Award::GetAward({{RewardOf(m_Index).Type, RewardOf(m_Index).Amount}}, true);
}

}  // namespace orvane
