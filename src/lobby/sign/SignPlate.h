#pragma once

#include "lobby/rewards/AwardList.h"
#include "lobby/sign/SignItem.h"
#include "lobby/widgets/LobbyPlate.h"

namespace orvane {

// The sign-in page: six days, and the chest of the seventh.
class SignPlate : public LobbyPlate {
 public:
  void DeclareFields(Fields& fields) override;

  void OnInit(const UserData& userData) override;
  void OnOpen(const UserData&) override { FollowCalendar(); }

 private:
  void OnClickSign7Btn();
  void Show();
  Routine FollowCalendar();

  std::vector<Handle<SignItem>> signItems;
  Handle<Button> sign7Btn;
  Handle<AwardList> sign7AwardRoot;
  Handle<SceneObject> sign7ReadyObj;
};

}  // namespace orvane
