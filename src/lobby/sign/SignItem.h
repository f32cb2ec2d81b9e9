#pragma once

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {

enum class SignState { None, Signed, Signing, Missed, UnSigned };

// One day of the sign-in, with its reward and its button.
class SignItem : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Init(int index);
  // Shows the day as it stands in the record.
  void Show();
  SignState State() const { return m_SignState; }

 private:
  void Sign();
  Task<> OnChangeState(SignState state);

  Handle<Text> titleText;
  Handle<Image> iconImage;
  Handle<Text> amountText;
  Handle<SceneObject> minutesObj;
  Handle<Button> signBtn;
  Handle<Image> btnImage;
  Handle<Image> btnTextOutline;
  Handle<Image> btnTextImage;
  Handle<SceneObject> signedObj;
  Handle<SceneObject> signingObj;
  int m_Index = 0;
  SignState m_SignState = SignState::None;
};

}  // namespace orvane
