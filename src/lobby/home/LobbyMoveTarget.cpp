/*
 * Slides a strip of pages so that the current one fills the screen, and keeps the tabs in step.
 * Tabs, page events and the lobby's buttons come in through TurnSelect, while a swipe runs from
 * OnBeginDrag through OnDrag to OnEndDrag. Both change the current index in Select.
 */
#include "lobby/home/LobbyMoveTarget.h"

#include "framework/screen/ScreenAUtil.h"
#include "lobby/home/LobbyForm.h"
#include "lobby/shop/PackGiftBtn.h"
#include "lobby/shop/ShopPlate.h"

namespace orvane {

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kFollowShare = 1.0f / 3;  // Of the finger's travel.
constexpr float kTurnShare = 0.25f;       // Of the screen's width, which the strip must have moved.

}  // namespace

ORVANE_COMPONENT(LobbyMoveTarget);

void LobbyMoveTarget::DeclareFields(Fields& fields) {
  fields.Required("rect", rect);
  fields.Required("targetList", targetList);
  fields.Required("btnList", btnList);
  fields.Required("lobbyForm", lobbyForm);
  fields.Required("packGiftBtn", packGiftBtn);
  fields.Required("shopPlate", shopPlate);
}

void LobbyMoveTarget::OnCreate() {
  // The selected tab takes two shares.
  const float share = ScreenAUtil::RealWidth() / (LobbyPage::kCount + 1);
  for (int page = 0; page <= LastPage(); ++page) {
    // With five pages on a width of 1080, a share is 180: one tab of 360 and four of 180 fill the
    // bar exactly.
    btnList.at(page)->Init(2 * share, share, page == m_CurIndex);
    btnList[page]->Node().Get<Button>()->onClick.Add(this, [this, page] {
      if (lobbyForm->CanMove()) TurnSelect(page);
    });
  }
}

void LobbyMoveTarget::OnEnable() { GameEntry::Event().Subscribe(this, &LobbyMoveTarget::OnTurnPage); }

void LobbyMoveTarget::OnDisable() {
  if (GameEntry::IsInitialized()) GameEntry::Event().UnsubscribeAll(this);
}

Vec2 LobbyMoveTarget::PlaceOf(int page) const {
  // The strip moves against the page's offset: a page at local x 1080 needs the strip at -1080.
  return {-targetList.at(page)->LocalPosition().x, rect->AnchoredPosition().y};
}

void LobbyMoveTarget::TurnSelect(int page) {
  // A stopped slide may have left the strip between pages, so it is still put in place.
  if (page == m_CurIndex) {
    Tween::KillAll(rect);
    return rect->SetAnchoredPosition(PlaceOf(page));
  }
  SlideTo(page);
  if (page == LobbyPage::kShop) shopPlate->OnOpen(nullptr);
  if (page == LobbyPage::kHome) packGiftBtn->OnShow();
}

void LobbyMoveTarget::Select(int page) {
  if (page == m_CurIndex) return;
  btnList.at(page)->TurnSelected();
  btnList.at(std::exchange(m_CurIndex, page))->TurnUnselected();
}

void LobbyMoveTarget::SlideTo(int page) {
  Select(page);
  Tween::KillAll(rect);
  Tween::MoveAnchored(rect, PlaceOf(page), kSlideSeconds);
}

// A drag that begins on the lobby's masks comes up to here as well.
bool LobbyMoveTarget::AcceptsDrag(Vec2) const { return lobbyForm->CanMove() && !lobbyForm->IsMasked(); }

void LobbyMoveTarget::OnBeginDrag(const PointerEvent&) {
  Tween::KillAll(rect);
  const auto distance = [this](const SceneObject* page) {
    return std::abs(page->Position().x - Node().Position().x);
  };
  // A drag can catch the strip in mid-slide, so the page nearest the middle becomes the current
  // one and the swipe counts from there.
  Select(static_cast<int>(std::ranges::min_element(targetList, {}, distance) - targetList.begin()));
  m_MoveDistance = 0;
}

void LobbyMoveTarget::OnDrag(const PointerEvent& event) {
  const float pull = event.delta.x + m_MoveDistance;
  // The first page has nothing to its left and the last nothing to its right, so a pull beyond
  // either is ignored.
  if ((m_CurIndex == 0 && pull > 0) || (m_CurIndex == LastPage() && pull < 0)) return;
  const float step = event.delta.x * kFollowShare;
  rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(step, 0));
  m_MoveDistance += step;
}

void LobbyMoveTarget::OnEndDrag(const PointerEvent&) {
  // On a screen 1000 wide the strip must move more than 250, which takes over 750 of finger
  // travel.
  const bool turns = std::abs(m_MoveDistance) > Screen::Size().x * kTurnShare;
  // A strip moved right uncovers the page before, hence the -1.
  const int step = !turns ? 0 : m_MoveDistance > 0 ? -1 : 1;
  SlideTo(std::clamp(m_CurIndex + step, 0, LastPage()));
}

}  // namespace orvane
