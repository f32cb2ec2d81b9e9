#pragma once

#include "battle/editor/DragGrip.h"

namespace orvane {

class EditorPathManager;
class LineRenderer;
struct StripPoint;

// The canvas that lies over an edited map and under the forms. It carries the handles and the tangents of the
// selected point, and hears the presses that hit none of them.
class EditorField final : public DragGrip, public PointerHandler {
 public:
  void DeclareFields(Fields& fields) override;

  SceneObject& HandleRoot() const { return *handleRoot; }
  EditorPathManager* SelectedTrack() const;
  // A null track selects nothing.
  void Select(EditorPathManager* track, int index);

  Signal<Vec3> onTap;       // On nothing that can be dragged.
  Signal<> onLayoutChange;  // An emitter spot or a patrol point has been moved.

 private:
  void OnCreate() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void DragGrabbed(Vec3 point);
  void DragTangent(Vec3 StripPoint::* dragged, Vec3 StripPoint::* opposite, Vec3 tip);

  Handle<SceneObject> handleRoot;
  Handle<DragGrip> leftTangent;
  Handle<DragGrip> rightTangent;
  Handle<LineRenderer> tangentLine;

  Handle<EditorPathManager> m_Track;
  int m_Index = 0;
  Handle<SceneObject> m_Grabbed;  // Held for the whole press, so that a quick drag cannot slip off it.
  bool m_IsTap = false;
};

}  // namespace orvane
