#pragma once

#include <deque>

#include "lobby/draw/PrizeDrawItem.h"
#include "lobby/rewards/ShareOrAdButton.h"
#include "lobby/widgets/LobbyPlate.h"

namespace orvane {

// The prize draw's page. The prize is chosen and granted when the draw is paid for, in the same save, and a
// light then runs round to it.
class PrizeDrawPlate : public LobbyPlate {
 public:
  void DeclareFields(Fields& fields) override;

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData&) override { FollowCalendar(); }
  void OnClose(const UserData&) override { AnnounceUnshownPrizes(); }

  bool IsDrawing() const { return !m_Draw.IsDone(); }

 private:
  bool IsCanADPrizeDraw();
  void OnClickAdPrizeDrawBtn();
  void OnClickPrizeDrawBtn();
  void OnClickProbabilityBtn();
  void StartDraw();
  Routine Draw();
  Routine SpinTo(int winner);
  void AnnounceUnshownPrizes();
  void ShowCounts();
  Routine FollowCalendar();

  Handle<Button> probabilityBtn;
  Handle<ShareOrAdButton> adPrizeDrawBtn;
  Handle<Button> prizeDrawBtn;
  Handle<Text> costText;
  std::vector<Handle<PrizeDrawItem>> prizeDrawItemList;
  Handle<Text> remainTimeText;
  Handle<Text> allRemainTimeText;
  Routine m_Draw;
  // Granted, and not yet shown; more than one when an advert is answered during a draw.
  std::deque<std::pair<int, Awards>> m_UnshownPrizes;
};

}  // namespace orvane
