/*
 * Applies each edit to the track's data, then redraws the strip and handles, and then selects the
 * point concerned. Handle number i stands for point number i, so handles are not tied to a point:
 * spare ones are removed at the back, missing ones added there, and the rest are placed and
 * numbered again. Handles load asynchronously, so there may be fewer of them than points for a
 * while.
 */
#include "battle/editor/EditorPathManager.h"

#include "battle/editor/EditorField.h"
#include "battle/editor/ShapeLineDeleteBtn.h"
#include "framework/GameEntry.h"
#include "framework/entity/EntityComponent.h"

namespace orvane {

void EditorPathManager::Init(PathData path, AssetRef<StripStyle> style, EditorField& field) {
  m_Track = EditableTrack(std::move(path));
  m_Field = &field;
  m_Strip = SceneObject::Create("Spline", &Node())->Add<SplineStrip>();
  m_Strip->SetStyle(std::move(style));
  DrawPathEditor();
}

void EditorPathManager::Create() {
  m_Strip->SetSortingOrder(1);
  AppendPoint({0, 0, 0});
  AppendPoint({1, 0, 0});
}

void EditorPathManager::Refresh() {
  m_Track.CancelAllCrops();
  DrawPathEditor();
}

void EditorPathManager::Crop(int index) {
  m_Track.Crop(index);
  DrawPathEditor();
}

void EditorPathManager::CancelCrop(int index) {
  m_Track.CancelCrop(index);
  DrawPathEditor();
}

void EditorPathManager::Select(int index) { m_Field->Select(this, index); }

void EditorPathManager::SetPoint(int index, const StripPoint& point) {
  m_Track.SetPoint(index, point);
  DrawPathEditor();
  Select(index);
}

void EditorPathManager::AppendPoint(Vec3 position) {
  m_Track.Append(position);
  DrawPathEditor();
  Select(m_Track.Count() - 1);
}

void EditorPathManager::InsertPoint(const EditableTrack::Spot& spot) {
  m_Track.Insert(spot);
  DrawPathEditor();
  Select(spot.span + 1);
}

void EditorPathManager::RemovePoint(int index) {
  m_Track.Remove(index);
  DrawPathEditor();
  // The point that moves up into the gap is selected, or the new last one: after number 4 of five
  // goes, number 3.
  if (m_Track.Count() > 0) return Select(std::min(index, m_Track.Count() - 1));
  // The field lets go of the track before its object is destroyed.
  m_Field->Select(nullptr, 0);
  Node().Destroy();
}

void EditorPathManager::HideActions() const {
  for (ShapeLineDeleteBtn* handle : ShapeLineDeleteBtnsList) handle->HideActions();
}

void EditorPathManager::DrawPathEditor() {
  m_Strip->SetPoints(m_Track.Points());
  while (std::ssize(ShapeLineDeleteBtnsList) > m_Track.Count()) {
    ShapeLineDeleteBtnsList.back()->Hide();
    ShapeLineDeleteBtnsList.pop_back();
  }
  for (int index = 0; index < std::ssize(ShapeLineDeleteBtnsList); ++index) PlaceHandle(index);
  HideActions();
  // One loader at a time, since two would both fill the same gap. A running one reads the count
  // again after each handle and so picks up points added meanwhile.
  if (m_HandleLoading.IsDone()) m_HandleLoading = ShowMissingHandles();
}

Task<> EditorPathManager::ShowMissingHandles() {
  while (std::ssize(ShapeLineDeleteBtnsList) < m_Track.Count()) {
    const Handle<ShapeLineDeleteBtn> handle =
        co_await GameEntry::Entity().ShowEntity<ShapeLineDeleteBtn>(&m_Field->HandleRoot(), this);
    // Taken after the wait, during which the list may have become shorter.
    const int index = static_cast<int>(ShapeLineDeleteBtnsList.size());
    // A point may have been deleted meanwhile.
    if (index >= m_Track.Count()) co_return handle->Hide();
    ShapeLineDeleteBtnsList.push_back(handle);
    PlaceHandle(index);
  }
}

void EditorPathManager::PlaceHandle(int index) const {
  ShapeLineDeleteBtn& handle = *ShapeLineDeleteBtnsList[index];
  DragGrip::Cover(handle.Node(), m_Track.Points()[index].position);
  handle.SetIndex(index);
  handle.SetIsCrop(m_Track.IsCrop(index));
}

}  // namespace orvane
