#pragma once

#include "framework/ui/GuiForm.h"
#include "host/ui/Text.h"

namespace orvane {

// A dialog, whose `content` slides in from above. Its other parts are optional, and only `closeBtn` is wired
// here.
class PopUpBase : public GuiForm {
 public:
  void DeclareFields(Fields& fields) override;

 protected:
  void OnInit(const UserData& userData) override;
  void OpenAnim() override;
  Task<> CloseAnim() override;

  Handle<Text> title;
  Handle<Text> contentText;
  Handle<Button> leftBtn;
  Handle<Button> rightBtn;
  Handle<Button> closeBtn;
  Vec3 m_OriPos;  // Where `content` rests, in the world.
};

}  // namespace orvane
