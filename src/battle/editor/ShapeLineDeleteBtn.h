#pragma once

#include "framework/entity/EntityBase.h"

namespace orvane {

class Button;
class DragGrip;
class EditorPathManager;
class Image;
class Text;

// The numbered handle on a point of an edited track. A drag moves the point; a tap offers to split or rejoin
// the track there, or to delete the point. Shown on the editor's canvas, with the EditorPathManager.
class ShapeLineDeleteBtn final : public EntityBase {
 public:
  void DeclareFields(Fields& fields) override;

  int Index() const { return m_Index; }
  void SetIndex(int index);
  bool IsCrop() const { return m_IsCrop; }
  void SetIsCrop(bool isCrop);
  void HideActions();

 private:
  void OnInit(const UserData& info) override;
  void OnShow(const UserData& info) override;
  void OnControlBtnClick();
  void OnCropBtnClick();
  void OnCancelBtnClick();
  void OnDeleteBtnClick();
  void OnDrag(Vec3 point);
  void KeepActionsOnScreen();

  Handle<SceneObject> canvas;  // Holds the actions, in front of all handles.
  Handle<Image> spriteRenderer;
  Handle<Button> cropBtn;
  Handle<Button> cancelBtn;
  Handle<Button> deleteBtn;
  Handle<Button> controlBtn;
  Handle<Text> indexText;
  Handle<DragGrip> grip;

  Handle<EditorPathManager> m_PathManager;
  Vec2 m_ActionsOffset;
  bool m_IsCrop = false;
  int m_Index = 0;
};

}  // namespace orvane
