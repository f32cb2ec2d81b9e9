/*
 * Shows a won reward, optionally with an advert that grants it again, and sends its items flying
 * when it closes. Before the advert, NoteAdvert saves the reward and the form's serial id, because
 * the form may be closed or opened for another reward by the time the advert ends. AdGetAward then
 * works from that snapshot. Closing moves on to the next waiting award.
 */
#include "lobby/rewards/GetAwardForm.h"

#include "lobby/fly/PropFlyController.h"

namespace orvane {

namespace {

constexpr float kFlightTime = 1.3f;

}  // namespace

ORVANE_COMPONENT(GetAwardForm);
ORVANE_COMPONENT(DoubleAwardTipForm);

void GetAwardForm::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Required("adGetBtn", adGetBtn);
  fields.Required("getBtn", getBtn);
  fields.Required("awardRoot", awardRoot);
}

void GetAwardForm::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  adGetBtn->AddListener([this] { return NoteAdvert(); }, {this, &GetAwardForm::AdGetAward});
  getBtn->onClick.Add(this, &GetAwardForm::GetAward);
}

void GetAwardForm::OnOpen(const UserData& userData) {
  GuiForm::OnOpen(userData);
  const auto& args = userData.As<GetAwardOpenArgs>();
  m_Awards = args.PropDic;
  adGetBtn->Node().SetActive(args.CanDouble);
  awardRoot->Show(m_Awards);
}

void GetAwardForm::OnClose(bool isShutdown, const UserData& userData, bool isPopStack) {
  GuiForm::OnClose(isShutdown, userData, isPopStack);
  // At shutdown there is no flight to start and no further award to show.
  if (isShutdown) return;
  std::vector<PropFlyController::Departure> departures;
  // Types and positions are copied out before the list is emptied below, which destroys the items.
  for (const AwardItem* item : awardRoot->Items())
    departures.push_back({item->PropType(), item->Node().Position()});
  PropFlyController::Ins()->FlyAwards(std::move(departures), kFlightTime);
  awardRoot->Show({});
  // Comes last, so the next award finds this one already cleared away.
  UserDataManager::Award::ShowWaitingAward();
}

bool GetAwardForm::NoteAdvert() {
  m_AdvertAwards = m_Awards;
  m_AdvertSerialId = SerialId();
  return true;
}

void GetAwardForm::AdGetAward() {
  // Taking the snapshot leaves it empty, so a second call can't grant the same awards again.
  const Awards awards = std::exchange(m_AdvertAwards, {});
  UserDataManager::Award::GetAwardNoPop(awards);
  GameEntry::UI().OpenUIForm<DoubleAwardTipForm>(nullptr, UIGroup::TopMost);
  // If the same opening is still showing, closing it plays the flight. If it has gone or shows
  // another reward, the change is announced without touching the form.
  Available() && SerialId() == m_AdvertSerialId ? Close() : UserDataManager::Award::Announce(awards);
}

}  // namespace orvane
