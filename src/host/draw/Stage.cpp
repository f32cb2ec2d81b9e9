/*
 * Collects the visible field drawables, sorts them by key and draws them in that order with the
 * camera's view. Keys are worked out anew for each draw, so changes of order, group or parent need
 * no notice.
 */
#include "host/draw/Stage.h"

#include "host/draw/Painter.h"

namespace orvane {

Stage::Stage() : m_Camera(SceneObject::Create("Main Camera")->Add<Camera>()) {
  m_Camera->Node().SetPosition(Vec3(0, 0, -Camera::kFieldDistance));
}

void Stage::Draw(Painter& painter) {
  m_Sorted.clear();
  for (const FieldDrawable* drawable : m_Drawables) {
    if (!drawable->Node().GetRect() && drawable->Alpha() > 0)
      m_Sorted.emplace_back(KeyOf(*drawable), drawable);
  }
  std::ranges::sort(m_Sorted, [](const auto& a, const auto& b) { return a.first < b.first; });

  painter.SetView(m_Camera->FieldView());
  painter.SetTint({});
  for (const auto& [key, drawable] : m_Sorted) drawable->Draw(painter);
}

Stage::SortKey Stage::KeyOf(const FieldDrawable& drawable) const {
  const auto rank = [](const Sortable& sortable) {
    // The shift makes signed orders compare correctly as unsigned: -1 becomes 2147483647 and 0
    // becomes 2147483648. The serial in the low half breaks ties.
    return static_cast<uint64_t>(int64_t{sortable.m_SortingOrder} - INT32_MIN) << 32 | sortable.m_Serial;
  };
  SortKey key{rank(drawable)};
  if (m_Groups.empty()) return key;
  for (const SceneObject* object = &drawable.Node(); object; object = object->Parent()) {
    if (const auto group = m_Groups.find(object); group != m_Groups.end()) {
      // Walking upwards, each group goes in front, so a drawable in group A inside group B gets
      // {B, A, drawable, 0}.
      key = {rank(*group->second), key[0], key[1], key[2]};
    }
  }
  return key;
}

}  // namespace orvane
