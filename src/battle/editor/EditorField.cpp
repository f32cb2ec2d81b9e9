/*
 * Sorts presses on the canvas into taps and drags of emitter handles, and turns drags of the two
 * tangent grips into edits of the selected point. A press looks up what lies under it at once; a
 * drag then moves that object and reports the change, while a press on nothing that ends without a
 * drag becomes a tap. A tangent edit goes to the selected track, whose SetPoint calls Select
 * again, and that lays the line and both grips anew.
 */
#include "battle/editor/EditorField.h"

#include "battle/BattleLayers.h"
#include "battle/editor/EditorPathManager.h"
#include "battle/editor/EmitterHandles.h"
#include "battle/emitter/EmitterPosChanger.h"
#include "host/content/Fields.h"
#include "host/draw/LineRenderer.h"
#include "host/physics/Physics.h"

namespace orvane {
namespace {

// A spot goes before a patrol point.
SceneObject* DraggableAt(Vec3 point) {
  const std::vector<Collider*> colliders = Physics::OverlapPoint(point);
  for (const Layer layer : {BattleLayers::kEmitterPosChanger, BattleLayers::kEmitterMovPosHelper}) {
    for (const Collider* collider : colliders) {
      if (collider->Node().GetLayer() == layer) return &collider->Node();
    }
  }
  return nullptr;
}

}  // namespace

ORVANE_COMPONENT(EditorField);

void EditorField::DeclareFields(Fields& fields) {
  fields.Required("handleRoot", handleRoot);
  fields.Required("leftTangent", leftTangent);
  fields.Required("rightTangent", rightTangent);
  fields.Required("tangentLine", tangentLine);
}

void EditorField::OnCreate() {
  onDrag.Add(this, &EditorField::DragGrabbed);
  leftTangent->onDrag.Add(
      this, [this](Vec3 tip) { DragTangent(&StripPoint::leftTangent, &StripPoint::rightTangent, tip); });
  rightTangent->onDrag.Add(
      this, [this](Vec3 tip) { DragTangent(&StripPoint::rightTangent, &StripPoint::leftTangent, tip); });
}

EditorPathManager* EditorField::SelectedTrack() const { return m_Track; }

void EditorField::Select(EditorPathManager* track, int index) {
  if (m_Track) m_Track->HideActions();
  m_Track = track;
  m_Index = index;
  for (SceneObject* part : {&leftTangent->Node(), &rightTangent->Node(), &tangentLine->Node()})
    part->SetActive(track != nullptr);
  if (!track) return;

  const StripPoint& point = track->Track().Points()[index];
  // Left tip, point, right tip: the outer two are also where the grips go.
  const std::array line{point.position + point.leftTangent, point.position,
                        point.position + point.rightTangent};
  tangentLine->SetPoints(line);
  Cover(leftTangent->Node(), line.front());
  Cover(rightTangent->Node(), line.back());
}

// The opposite tangent keeps its length and turns with it, because a corner would jolt the balls.
void EditorField::DragTangent(Vec3 StripPoint::* dragged, Vec3 StripPoint::* opposite, Vec3 tip) {
  StripPoint point = m_Track->Track().Points()[m_Index];
  point.*dragged = Vec3(Vec2(tip - point.position), 0);
  // A tangent dragged to (0, 2) turns an opposite one of length 3 to (0, -3). At zero length there
  // is no direction to follow, so the opposite stays as it is.
  if (const Vec3 along = Direction(point.*dragged); along != Vec3(0))
    point.*opposite = -along * glm::length(point.*opposite);
  m_Track->SetPoint(m_Index, point);
}

void EditorField::OnPointerDown(const PointerEvent& event) {
  m_Grabbed = DraggableAt(ToField(event.position));
  m_IsTap = !m_Grabbed;
}

void EditorField::DragGrabbed(Vec3 point) {
  // Cleared even when nothing is held, so that a drag over empty ground does not add a point on
  // release.
  m_IsTap = false;
  if (!m_Grabbed) return;
  // DraggableAt accepts two layers, so what is not a spot is taken for a patrol point.
  if (auto* spot = m_Grabbed->Get<EmitterPosChanger>()) {
    spot->OnDrag(point);
  } else {
    m_Grabbed->Get<EmitterMovPosHelper>()->OnDrag(point);
  }
  onLayoutChange.Emit();
}

void EditorField::OnPointerClick(const PointerEvent& event) {
  if (m_IsTap) onTap.Emit(ToField(event.position));
}

}  // namespace orvane
