#pragma once

#include "host/content/Content.h"

namespace orvane {

// A tree of objects with components, described in JSON; see docs/templates.md.
class Template {
 public:
  // Resolves includes and overrides. Throws ContentError.
  Template(std::string name, std::string_view text);
  ~Template();

  static AssetRef<Template> Load(const AssetSource& source);

  const std::string& Name() const { return m_Name; }

  // Makes the objects under `parent`, binds their fields and runs their hooks. On a fault in the template it
  // throws ContentError, and nothing is left behind.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;

  // Makes the objects and binds their fields as Instantiate does, but runs no hook, and removes them again.
  // Throws ContentError on a fault in the template.
  void Check() const;

  // The same, giving the root's component of type T.
  template <class T>
  T* Instantiate(SceneObject* parent = nullptr) const {
    SceneObject* root = Instantiate(parent);
    if (T* component = root->Get<T>()) return component;
    root->Destroy();
    throw ContentError("template '" + m_Name + "' has no " + std::string(TypeName<T>()) + " on its root");
  }

 private:
  struct Binding;

  void BuildAndBind(SceneObject& root, std::vector<Binding>& bindings) const;
  void Build(const FieldValue::Json& json, SceneObject& object, const std::string& path,
             std::vector<Binding>& bindings) const;

  std::string m_Name;
  std::unique_ptr<const FieldValue::Json> m_Root;
};

}  // namespace orvane
