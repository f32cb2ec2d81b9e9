#include "framework/ui/PopUpBase.h"

namespace orvane {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr Vec3 kSlideOffset{0, 20, 0};

}  // namespace

void PopUpBase::DeclareFields(Fields& fields) {
  GuiForm::DeclareFields(fields);
  fields.Optional("title", title);
  fields.Optional("contentText", contentText);
  fields.Optional("leftBtn", leftBtn);
  fields.Optional("rightBtn", rightBtn);
  fields.Optional("closeBtn", closeBtn);
}

void PopUpBase::OnInit(const UserData& userData) {
  GuiForm::OnInit(userData);
  if (closeBtn) closeBtn->onClick.Add(this, [this] { Close(); });
  if (content) m_OriPos = content->Position();
}

void PopUpBase::OpenAnim() {
  if (!content) return;
  ContentGroup()->SetAlpha(0);
  content->SetPosition(m_OriPos + kSlideOffset);
  MoveContent(Tween::Move(content, m_OriPos, kSlideSeconds).SetEase(Ease::OutBack));
  FadeContent(1, kSlideSeconds);
}

Task<> PopUpBase::CloseAnim() {
  if (!content) co_return;
  MoveContent(Tween::Move(content, m_OriPos + kSlideOffset, kSlideSeconds).SetEase(Ease::InBack));
  FadeContent(0, kSlideSeconds);
  co_await Seconds(kSlideSeconds);
}

}  // namespace orvane
