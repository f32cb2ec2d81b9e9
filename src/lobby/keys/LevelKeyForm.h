#pragma once

#include "lobby/rewards/AwardList.h"
#include "lobby/widgets/ClosableForm.h"

namespace orvane {

// The current key chest. Its button opens the chest or, without the keys, leads to a level.
class LevelKeyForm : public ClosableForm {
 public:
  void DeclareFields(Fields& fields) override;

 private:
  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void Refresh();
  Routine UpdateRemainTime();
  void OnClickGetAwardBtn();

  Handle<Image> progressImage;
  Handle<Text> progressText;
  Handle<SceneObject> levelMaxObj;
  Handle<Text> remainTimeText;
  Handle<Button> getAwardBtn;
  Handle<SceneObject> getObj;
  Handle<SceneObject> gotoObj;
  Handle<SceneObject> completeObj;
  Handle<Text> stageText;
  Handle<AwardList> awardRoot;
};

}  // namespace orvane
