/*
 * Shows one numbered point of a track as a handle with a small menu to split, join or delete. It
 * changes no data itself: each button or drag calls the EditorPathManager with the current index,
 * and the redraw that follows places the handle, numbers it and closes the menu. The index
 * therefore holds just until the next edit, and must be read at the moment of a click.
 */
#include "battle/editor/ShapeLineDeleteBtn.h"

#include <glm/common.hpp>

#include "battle/editor/DragGrip.h"
#include "battle/editor/EditorPathManager.h"
#include "framework/ui/GuiForm.h"
#include "host/draw/Camera.h"
#include "host/engine/Screen.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace orvane {
namespace {

constexpr Color kSplitColor{1, 0, 0, 1};
constexpr Color kPlainColor{1, 235 / 255.0f, 4 / 255.0f, 1};

}  // namespace

ORVANE_COMPONENT(ShapeLineDeleteBtn);

void ShapeLineDeleteBtn::DeclareFields(Fields& fields) {
  fields.Required("canvas", canvas);
  fields.Required("spriteRenderer", spriteRenderer);
  fields.Required("cropBtn", cropBtn);
  fields.Required("cancelBtn", cancelBtn);
  fields.Required("deleteBtn", deleteBtn);
  fields.Required("controlBtn", controlBtn);
  fields.Required("indexText", indexText);
  fields.Required("grip", grip);
}

void ShapeLineDeleteBtn::OnInit(const UserData&) {
  // The menu's designed offset, noted before KeepActionsOnScreen first moves it.
  m_ActionsOffset = canvas->AnchoredPosition();
  controlBtn->onClick.Add(this, &ShapeLineDeleteBtn::OnControlBtnClick);
  cropBtn->onClick.Add(this, &ShapeLineDeleteBtn::OnCropBtnClick);
  cancelBtn->onClick.Add(this, &ShapeLineDeleteBtn::OnCancelBtnClick);
  deleteBtn->onClick.Add(this, &ShapeLineDeleteBtn::OnDeleteBtnClick);
  grip->onDrag.Add(this, &ShapeLineDeleteBtn::OnDrag);
  for (Button* button : Node().GetAllInChildren<Button>())
    button->onClick.Add(this, &GuiForm::PlayClickFeedback);
}

void ShapeLineDeleteBtn::OnShow(const UserData& info) {
  m_PathManager = info.AsObject<EditorPathManager>();
  HideActions();
}

void ShapeLineDeleteBtn::SetIndex(int index) {
  m_Index = index;
  indexText->SetText(std::to_string(index));
}

void ShapeLineDeleteBtn::SetIsCrop(bool isCrop) {
  m_IsCrop = isCrop;
  spriteRenderer->SetColor(isCrop ? kSplitColor : kPlainColor);
}

void ShapeLineDeleteBtn::HideActions() { canvas->SetActive(false); }

void ShapeLineDeleteBtn::OnControlBtnClick() {
  // Read before Select, which hides the menus of the track selected until now, this one included.
  // A second click on an open menu thus closes it.
  const bool opens = !canvas->IsActiveSelf();
  m_PathManager->Select(m_Index);
  if (!opens) return;
  // Split and join share a place: a point where the track is split offers to join, and others
  // offer to split. The track's first and last points show the split button disabled.
  cropBtn->Node().SetActive(!m_IsCrop);
  cropBtn->SetInteractable(m_PathManager->Track().CanCrop(m_Index));
  cancelBtn->Node().SetActive(m_IsCrop);
  canvas->SetActive(true);
  KeepActionsOnScreen();
}

void ShapeLineDeleteBtn::KeepActionsOnScreen() {
  // Starts from the designed offset each time, or the shifts of earlier openings would remain.
  canvas->SetAnchoredPosition(m_ActionsOffset);
  const Rect bounds = ScreenBounds(*canvas->GetRect());
  const Vec2 half = bounds.Size() / 2.0f;
  // Keeping the centre half a menu away from each edge keeps the whole menu visible. One 200 wide
  // on a screen of 1080 has its centre between 100 and 980.
  canvas->SetPosition(Camera::ScreenToCanvas(glm::clamp(bounds.Center(), half, Screen::Size() - half)));
}

void ShapeLineDeleteBtn::OnCropBtnClick() { m_PathManager->Crop(m_Index); }

void ShapeLineDeleteBtn::OnCancelBtnClick() { m_PathManager->CancelCrop(m_Index); }

void ShapeLineDeleteBtn::OnDeleteBtnClick() { m_PathManager->RemovePoint(m_Index); }

void ShapeLineDeleteBtn::OnDrag(Vec3 point) {
  // A copy with its tangents, which are relative to the position and so move along unchanged.
  StripPoint moved = m_PathManager->Track().Points()[m_Index];
  moved.position = point;
  m_PathManager->SetPoint(m_Index, moved);
}

}  // namespace orvane
