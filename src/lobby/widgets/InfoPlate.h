#pragma once

#include "host/tasks/Task.h"
#include "host/ui/Button.h"

namespace orvane {

// A form's explanation panel, which takes the place of the form's content until the player taps. Its own
// object covers the form, to keep the pointer from it meanwhile.
class InfoPlate : public Component {
 public:
  void DeclareFields(Fields& fields) override;

  void Show();
  // At once, leaving the content to the form's opening.
  void Hide() { Node().SetActive(false); }

 protected:
  // Plays once the panel is up, before it can be dismissed.
  virtual Routine Explain() { co_return; }

 private:
  void OnCreate() override { closeBtn->onClick.Add(this, &InfoPlate::OnClickCloseBtn); }
  Routine Appear();
  Routine OnClickCloseBtn();

  Handle<Button> closeBtn;
  Handle<SceneObject> panel;
  Handle<SceneObject> content;
  float zoomSeconds = 0.3f;
};

}  // namespace orvane
