#pragma once

#include <array>
#include <unordered_map>

#include "host/core/Random.h"
#include "host/draw/Camera.h"
#include "host/draw/Drawable.h"

namespace orvane {

// The field as it is seen: its camera and its active drawables, which it sorts and draws.
class Stage : public Service<Stage> {
 public:
  Stage();

  Camera& MainCamera() const { return *m_Camera; }
  // For effects, so that they leave the game's random source alone.
  RandomStream& EffectRandom() { return m_EffectRandom; }

  void Draw(Painter& painter);

 private:
  friend class FieldDrawable;
  friend class Sortable;
  friend class SortingGroup;

  // The outermost group first, the drawable last. Groups nested deeper than this holds are ignored.
  using SortKey = std::array<uint64_t, 4>;

  SortKey KeyOf(const FieldDrawable& drawable) const;

  Handle<Camera> m_Camera;
  RandomStream m_EffectRandom{1};
  uint32_t m_LastSerial = 0;
  std::vector<FieldDrawable*> m_Drawables;
  std::unordered_map<const SceneObject*, const SortingGroup*> m_Groups;
  std::vector<std::pair<SortKey, const FieldDrawable*>> m_Sorted;
};

}  // namespace orvane
