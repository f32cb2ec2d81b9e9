/*
 * Moves one canvas group's alpha with a single tween: `OnShow` raises it from 0 to 1, and a tap
 * lowers it again and then switches the node off.
 */
#include "framework/feedback/CommonMask.h"

#include "host/content/Fields.h"

namespace orvane {
namespace {

constexpr float kFadeSeconds = 0.5f;

}  // namespace

ORVANE_COMPONENT(CommonMask);

void CommonMask::DeclareFields(Fields& fields) {
  fields.Required("maskBtn", maskBtn);
  fields.Required("maskCanvasGroup", maskCanvasGroup);
}

void CommonMask::OnCreate() { maskBtn->onClick.Add(this, &CommonMask::Close); }

void CommonMask::OnShow(Callback<> closeAction) {
  m_CloseAction = std::move(closeAction);
  maskCanvasGroup->SetAlpha(0);
  m_Fade.Kill();
  m_Fade = Tween::Fade(maskCanvasGroup, 1, kFadeSeconds);
}

void CommonMask::Close() {
  if (m_Fade.IsActive() || maskCanvasGroup->Alpha() != 1) return;
  m_Fade =
      Tween::Fade(maskCanvasGroup, 0, kFadeSeconds).OnComplete(this, [this] { Node().SetActive(false); });
  // Runs as the fade-out starts, and the member is emptied first so the action can't run twice.
  std::exchange(m_CloseAction, nullptr)();
}

}  // namespace orvane
