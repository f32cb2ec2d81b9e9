/*
 * Declares the component that owns the lobby's current page index and takes drags, tab clicks and
 * page events to change it.
 */
#pragma once

#include "framework/events/GameEvents.h"
#include "host/ui/Pointer.h"
#include "lobby/home/LobbyBtn.h"
#include "lobby/home/LobbyPage.h"

namespace orvane {

class LobbyForm;
class PackGiftBtn;
class ShopPlate;

// Turns the lobby's pages, by swipe and by tab.
class LobbyMoveTarget : public Component, public DragHandler {
 public:
  void DeclareFields(Fields& fields) override;

  void TurnSelect(int page);
  int CurIndex() const { return m_CurIndex; }

  bool AcceptsDrag(Vec2 travel) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnTurnPage(const TurnPageEventArgs& e) { TurnSelect(e.PageIndex); }
  void OnEnable() override;
  void OnDisable() override;
  // Changes the index and the looks of the two tabs concerned, but does not move the strip.
  void Select(int page);
  void SlideTo(int page);
  // The strip's anchored position at which the page fills the screen.
  Vec2 PlaceOf(int page) const;
  int LastPage() const { return static_cast<int>(targetList.size()) - 1; }

  Handle<SceneObject> rect;
  // Indexed by page number, as is btnList, so both must keep the same order, and each page here
  // needs a tab there.
  std::vector<Handle<SceneObject>> targetList;
  std::vector<Handle<LobbyBtn>> btnList;
  Handle<LobbyForm> lobbyForm;
  Handle<PackGiftBtn> packGiftBtn;
  Handle<ShopPlate> shopPlate;
  int m_CurIndex = LobbyPage::kHome;
  // How far the strip, not the finger, has moved in this drag; positive is to the right.
  float m_MoveDistance = 0;
};

}  // namespace orvane
