/*
 * Swaps a form's content for the panel and back by scaling them. Show starts Appear, which shrinks
 * the content, grows the panel and waits for Explain; a tap on the close button shrinks the panel,
 * lets the content grow back and hides the plate.
 */
#include "lobby/widgets/InfoPlate.h"

#include "framework/ui/GuiForm.h"

namespace orvane {

namespace {

constexpr float kContentLeaveSeconds = 0.2f;

}  // namespace

ORVANE_COMPONENT(InfoPlate);

void InfoPlate::DeclareFields(Fields& fields) {
  fields.Required("closeBtn", closeBtn);
  fields.Required("panel", panel);
  fields.Required("content", content);
  fields.Optional("zoomSeconds", zoomSeconds);
}

void InfoPlate::Show() {
  // Stays hidden until Appear is through, so that no tap can start the closing halfway.
  closeBtn->Node().SetActive(false);
  panel->SetLocalScale(0);
  Node().SetActive(true);
  Appear();
}

Routine InfoPlate::Appear() {
  // Ends a growth still running from the last close, which would work against the shrinking.
  Tween::KillAll(content);
  co_await Tween::Scale(content, 0, kContentLeaveSeconds).SetEase(Ease::InBack);
  co_await Tween::Scale(panel, 1, zoomSeconds).SetEase(Ease::OutBack);
  co_await Explain();
  closeBtn->Node().SetActive(true);
}

Routine InfoPlate::OnClickCloseBtn() {
  GuiForm::PlayClickFeedback();
  closeBtn->Node().SetActive(false);
  co_await Tween::Scale(panel, 0, zoomSeconds).SetEase(Ease::InBack);
  Tween::Scale(content, 1, zoomSeconds).SetEase(Ease::OutBack);
  Hide();
}

}  // namespace orvane
