#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/Math.h"
#include "host/core/Object.h"
#include "host/scene/Layer.h"

namespace orvane {

class Component;
class RectTransform;

// A node of the scene: a name, a place, components and children. Its parent owns it.
// Destroy takes effect at once, but the memory stays until the end of the frame.
class SceneObject final : public Object {
 public:
  using ChildList = std::vector<std::unique_ptr<SceneObject>>;
  using ComponentList = std::vector<std::unique_ptr<Component>>;

  // An empty object; at the top of the scene when `parent` is null.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  void Destroy();
  void DestroyChildren();

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  Layer GetLayer() const { return m_Layer; }
  void SetLayer(Layer layer);
  void SetLayerRecursively(Layer layer);

  bool IsActiveSelf() const { return m_IsActiveSelf; }
  bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
  void SetActive(bool active);
  bool RunsRoutines() const override { return m_IsActiveInHierarchy; }

  // Hierarchy.

  // Null at the top of the scene.
  SceneObject* Parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
  // Becomes the last child, and keeps its local (or anchored) place.
  void SetParent(SceneObject* parent);
  void SetParentKeepingWorldPose(SceneObject* parent);
  // Not to be walked while calling anything that adds, moves or destroys children.
  const ChildList& Children() const { return m_Children; }
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  SceneObject* Child(int index) const { return m_Children.at(index).get(); }
  int SiblingIndex() const;
  // Whether this is `ancestor` or lies below it.
  bool IsWithin(const SceneObject* ancestor) const;
  // The shallowest descendant of that name.
  SceneObject* FindDescendant(std::string_view name) const;

  // Place. Objects turn about z only, and z is not scaled.

  Vec3 LocalPosition() const { return m_Offset + Vec3(m_AnchorOrigin, 0); }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, m_Offset.z)); }
  // From the anchors of its rect; without a rect, the local position.
  Vec2 AnchoredPosition() const { return m_Offset; }
  void SetAnchoredPosition(Vec2 position);
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return m_Scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  const Affine& LocalToWorld() const {
    if (m_IsWorldStale) RefreshWorld();
    return m_World;
  }
  Vec3 Position() const {
    const Vec2 origin = LocalToWorld().origin;
    return {origin, m_WorldZ};
  }
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 WorldScale() const;
  Vec2 Right() const { return UnitVector(Rotation()); }
  Vec2 Up() const { return UnitVector(Rotation() + 90); }
  // A zero direction changes nothing.
  void SetRight(Vec2 direction);
  void SetUp(Vec2 direction) { SetRight({direction.y, -direction.x}); }
  Vec3 TransformPoint(Vec2 local) const { return {LocalToWorld().Apply(local), Position().z}; }
  Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

  // Components. Searches include what is inactive.

  const ComponentList& Components() const { return m_Components; }
  RectTransform* GetRect() const { return m_Rect; }
  RectTransform& GetOrAddRect();

  template <class T>
  T* Add() {
    return static_cast<T*>(AddAndCreate(std::make_unique<T>()));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : m_Components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAdd() {
    T* component = Get<T>();
    return component ? component : Add<T>();
  }
  // On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* component = Get<T>();
    return component || !m_Parent ? component : m_Parent->GetInParents<T>();
  }
  // On this object or a descendant, depth first.
  template <class T>
  T* GetInChildren() const {
    if (T* component = Get<T>()) return component;
    for (const auto& child : m_Children) {
      if (T* component = child->GetInChildren<T>()) return component;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    CollectInChildren(found);
    return found;
  }

 private:
  friend class RectTransform;
  friend class Scene;
  friend class Template;

  explicit SceneObject(std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& found) const {
    for (const auto& component : m_Components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : m_Children) child->CollectInChildren(found);
  }

  Component* Attach(std::unique_ptr<Component> component);
  Component* AddAndCreate(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  void RetireTree();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& affected);
  void MarkWorldStale();
  void RefreshWorld() const;

  std::string m_Name;
  Layer m_Layer;
  bool m_IsActiveSelf = true;
  bool m_IsActiveInHierarchy = true;
  bool m_IsBeingDestroyed = false;
  mutable bool m_IsWorldStale = true;  // Always true of the descendants as well.

  Vec3 m_Offset;
  Vec2 m_AnchorOrigin;
  Vec2 m_Scale{1, 1};
  float m_Rotation = 0;
  Vec2 m_RotatedRight{1, 0};
  mutable Affine m_World;
  mutable float m_WorldZ = 0;

  SceneObject* m_Parent = nullptr;
  RectTransform* m_Rect = nullptr;
  ComponentList m_Components;
  ChildList m_Children;
};

}  // namespace orvane
