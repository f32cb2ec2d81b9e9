/*
 * Keeps the tree of objects: who owns whom, which are active, and where each lies in the world.
 * Activity spreads downwards, and components are told only after the whole subtree has been
 * marked. World transforms are cached: a move marks the subtree stale, and the next query
 * recomputes what it needs, ancestors first. Destruction switches the tree off, runs its destroy
 * hooks, retires it, and hands it to the scene, which holds the memory until it frees the
 * destroyed objects.
 */
#include "host/scene/SceneObject.h"

#include <stdexcept>

#include "host/scene/RectTransform.h"
#include "host/scene/Scene.h"

namespace orvane {

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  if (!parent) parent = &Scene::Get().Root();
  if (!parent->IsAlive()) ThrowNullHandle("parent");
  SceneObject* object = parent->m_Children.emplace_back(new SceneObject(std::move(name))).get();
  object->m_Parent = parent;
  // A new object has no components to tell, so the flag is copied without a pass through
  // RefreshActive.
  object->m_IsActiveInHierarchy = parent->m_IsActiveInHierarchy;
  return object;
}

void SceneObject::Destroy() {
  // A destroy hook may call Destroy on the same object again; that call ends here.
  if (m_IsBeingDestroyed) return;
  m_IsBeingDestroyed = true;
  // Comes before the destroy hooks, so that components are refreshed as inactive first. From here
  // on SetActive(true) has no effect, because of the flag set above.
  SetActive(false);
  // Handles within the tree still work during these hooks.
  for (Component* component : GetAllInChildren<Component>()) component->RunDestroyHook();
  // A hook may have destroyed an ancestor, and this with it.
  if (!IsAlive()) return;
  RetireTree();
  Scene::Get().Bury(Detach());
}

void SceneObject::DestroyChildren() {
  // Destroy takes the child out of m_Children, so the loop needs a copy. A child that an earlier
  // sibling's hook has already destroyed is still in memory, and its second Destroy returns at
  // once.
  std::vector<SceneObject*> children;
  for (const auto& child : m_Children) children.push_back(child.get());
  for (SceneObject* child : children) child->Destroy();
}

void SceneObject::RetireTree() {
  // Set on descendants too, so that a later Destroy or SetParent on one of them does nothing.
  m_IsBeingDestroyed = true;
  Retire();
  for (const auto& component : m_Components) component->Retire();
  for (const auto& child : m_Children) child->RetireTree();
}

void SceneObject::SetLayer(Layer layer) {
  m_Layer = layer;
  for (const auto& component : m_Components) component->OnLayerChanged();
}

void SceneObject::SetLayerRecursively(Layer layer) {
  SetLayer(layer);
  for (const auto& child : m_Children) child->SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
  m_IsActiveSelf = active && !m_IsBeingDestroyed;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // The whole tree is marked before any hook runs. Hooks may come back here, so the list is used as a stack.
  std::vector<Component*>& affected = Scene::Get().m_Toggled;
  // Where this call's part of the stack begins. If an outer call has listed 3 components and a
  // hook toggles an object with 2, the inner call uses entries 3 and 4 and then cuts the list back
  // to 3. Entries are reached by index, since an inner call may reallocate the vector.
  const size_t first = affected.size();
  SpreadActive(affected);
  for (size_t i = first, end = affected.size(); i < end; ++i) affected[i]->RefreshRunning();
  affected.resize(first);
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
  const bool active = m_IsActiveSelf && m_Parent && m_Parent->m_IsActiveInHierarchy;
  // Nothing below can change if this object does not. A child that is itself switched off stays
  // inactive when its parent is activated, and its subtree is not visited.
  if (active == m_IsActiveInHierarchy) return;
  // Must be set before the children are visited, as they read their parent's flag.
  m_IsActiveInHierarchy = active;
  if (!active) StopRoutines();
  for (const auto& component : m_Components) {
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : m_Children) child->SpreadActive(affected);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (!parent) parent = &Scene::Get().Root();
  if (m_IsBeingDestroyed || parent == m_Parent) return;
  if (!parent->IsAlive()) ThrowNullHandle("parent");
  // Such a move would cut the branch off from the root and close it into a loop. The object itself
  // counts as within itself, so it is refused as well.
  if (parent->IsWithin(this)) throw std::logic_error("'" + m_Name + "' cannot become its own descendant.");
  parent->m_Children.push_back(Detach());
  m_Parent = parent;
  MarkWorldStale();
  // Size and anchor position depend on the parent's rectangle, which is now another one.
  if (m_Rect) m_Rect->Refresh();
  RefreshActive();
}

void SceneObject::SetParentKeepingWorldPose(SceneObject* parent) {
  // The pose is read before the move; afterwards these calls would answer relative to the new
  // parent.
  const Vec3 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();
  SetParent(parent);
  SetPosition(position);
  SetRotation(rotation);
  const Vec2 parentScale = parent ? parent->WorldScale() : Vec2(1);
  // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3. If either axis of
  // the parent is zero there is no such quotient, and the local scale stays as it was.
  if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  ChildList& siblings = m_Parent->m_Children;
  const auto place = siblings.begin() + SiblingIndex();
  // Ownership is taken first, so that erase removes an empty pointer and does not delete the
  // object.
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  m_Parent = nullptr;
  return self;
}

int SceneObject::SiblingIndex() const {
  if (!m_Parent) return 0;
  const ChildList& siblings = m_Parent->m_Children;
  return static_cast<int>(std::ranges::find(siblings, this, &ChildList::value_type::get) - siblings.begin());
}

bool SceneObject::IsWithin(const SceneObject* ancestor) const {
  return this == ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  // Breadth first: a match among the children is found before one among the grandchildren. The
  // queue grows while it is walked, so it is indexed.
  std::vector<const SceneObject*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->m_Children) {
      if (child->m_Name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  // The offset is kept relative to the anchors: with an anchor origin of (10, 0), the local
  // position (15, 0) is stored as (5, 0).
  m_Offset = position - Vec3(m_AnchorOrigin, 0);
  MarkWorldStale();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
  m_Offset = Vec3(position, m_Offset.z);
  MarkWorldStale();
}

void SceneObject::SetLocalRotation(float degrees) {
  if (degrees == m_Rotation) return;
  m_Rotation = degrees;
  m_RotatedRight = UnitVector(degrees);
  MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec2 scale) {
  m_Scale = scale;
  MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 position) {
  if (!m_Parent) return SetLocalPosition(position);
  // Depth is neither turned nor scaled, only added up along the ancestors: under a parent at z 3,
  // world z 5 gives local z 2.
  SetLocalPosition(Vec3(m_Parent->InverseTransformPoint(position), position.z - m_Parent->Position().z));
}

float SceneObject::Rotation() const { return m_Rotation + (m_Parent ? m_Parent->Rotation() : 0); }

void SceneObject::SetRotation(float degrees) {
  SetLocalRotation(degrees - (m_Parent ? m_Parent->Rotation() : 0));
}

Vec2 SceneObject::WorldScale() const { return m_Parent ? m_Scale * m_Parent->WorldScale() : m_Scale; }

void SceneObject::SetRight(Vec2 direction) {
  if (direction != Vec2(0)) SetRotation(AngleOf(direction));
}

void SceneObject::MarkWorldStale() {
  // A stale object has only stale descendants, so the walk can stop here. RefreshWorld keeps this
  // true by refreshing the ancestors before it clears its own flag.
  if (m_IsWorldStale) return;
  m_IsWorldStale = true;
  for (const auto& child : m_Children) child->MarkWorldStale();
}

void SceneObject::RefreshWorld() const {
  // The right vector turned by 90 degrees: (1, 0) gives (0, 1).
  const Vec2 up(-m_RotatedRight.y, m_RotatedRight.x);
  m_World = {m_RotatedRight * m_Scale.x, up * m_Scale.y, Vec2(m_Offset) + m_AnchorOrigin};
  m_WorldZ = m_Offset.z;
  if (m_Parent) {
    // LocalToWorld refreshes a stale parent, its m_WorldZ included, so this must come before the
    // line that reads that field.
    m_World = m_Parent->LocalToWorld() * m_World;
    m_WorldZ += m_Parent->m_WorldZ;
  }
  m_IsWorldStale = false;
}

RectTransform& SceneObject::GetOrAddRect() { return m_Rect ? *m_Rect : *Add<RectTransform>(); }

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) ThrowNullHandle("SceneObject");
  component->m_Node = this;
  return m_Components.emplace_back(std::move(component)).get();
}

Component* SceneObject::AddAndCreate(std::unique_ptr<Component> component) {
  Component* added = Attach(std::move(component));
  // The create hook runs once the component has its node and is in the list, and before it can be
  // set running.
  added->RunCreateHook();
  added->RefreshRunning();
  return added;
}

}  // namespace orvane
