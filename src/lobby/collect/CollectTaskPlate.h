#pragma once

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "lobby/widgets/LobbyPlate.h"

namespace orvane {

struct CollectTaskData;

// The collection task at a glance: target, progress, reward and time left. Its button, which `OnInit` wires,
// opens the task window.
class CollectTaskPlate : public LobbyPlate {
 public:
  void DeclareFields(Fields& fields) override;

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // Shows the stage of that id as it stands in the record.
  void Refresh(int curId);
  // Shows a stage as complete, with its reward still in place.
  void ShowFinished(const CollectTaskData& stage);
  // Empties the bar and fills it again for the stage that follows a reward.
  void RefreshProgress();

 private:
  void OnClickCollectTaskBtn();
  void ShowStage(const CollectTaskData& stage, int count);
  void ShowDone();
  void FillTo(float share);
  Routine UpdateRemainTime();

  Handle<Image> targetBallImage;
  Handle<Image> rewardIconImage;
  Handle<Image> progressImage;
  Handle<Text> remainTimeText;
  Handle<Text> collectCountText;
  Handle<Button> collectTaskBtn;
  Routine m_Clock;
};

}  // namespace orvane
