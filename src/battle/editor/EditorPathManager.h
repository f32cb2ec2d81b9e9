#pragma once

#include "battle/editor/EditableTrack.h"
#include "host/tasks/Task.h"

namespace orvane {

class EditorField;
class ShapeLineDeleteBtn;

// One track in the level editor: a single strip with a handle on every point. Each edit goes into the
// track's data at once and redraws both.
class EditorPathManager final : public Component {
 public:
  void Init(PathData path, AssetRef<StripStyle> style, EditorField& field);
  const EditableTrack& Track() const { return m_Track; }

  // Gives a new track its first two points.
  void Create();
  // Makes the track one piece again.
  void Refresh();
  void Crop(int index);
  void CancelCrop(int index);

  // The selected point shows its tangents. These edits select the point that they touch.
  void Select(int index);
  void SetPoint(int index, const StripPoint& point);
  void AppendPoint(Vec3 position);
  void InsertPoint(const EditableTrack::Spot& spot);
  // A track that would be left with one point is destroyed.
  void RemovePoint(int index);

  void HideActions() const;

 private:
  void DrawPathEditor();
  Task<> ShowMissingHandles();
  void PlaceHandle(int index) const;

  EditableTrack m_Track;
  Handle<EditorField> m_Field;
  Handle<SplineStrip> m_Strip;
  std::vector<Handle<ShapeLineDeleteBtn>> ShapeLineDeleteBtnsList;
  Task<> m_HandleLoading;
};

}  // namespace orvane
