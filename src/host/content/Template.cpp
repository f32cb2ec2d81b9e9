/*
 * Turns a template's JSON into scene objects in two stages. On loading, Expander merges includes
 * and overrides into one plain tree, kept in m_Root. Later Build makes the objects and attaches
 * their components, noting a Binding for each, and only when the whole tree stands are the fields
 * read, so a field may name an object that is built after its own. Instantiate then runs the
 * create hooks and starts the components, while Check destroys what it built.
 */
#include "host/content/Template.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "host/content/update/StartChecks.h"
#include "host/scene/RectTransform.h"

namespace orvane {
namespace {

using Json = FieldValue::Json;

// The capital decides: "Button" is a component to create, while "button" would be taken for a
// setting of the object.
bool IsComponentKey(std::string_view key) { return !key.empty() && key[0] >= 'A' && key[0] <= 'Z'; }

std::string PlaceOf(std::string_view templateName, std::string_view path) {
  return fmt::format("template '{}', {}", templateName, path);
}

// Templates name objects in two trees, the JSON (for overrides) and the scene (for bindings), by one rule.

std::string_view NameOf(const SceneObject& object) { return object.Name(); }

// Gives an empty name for a missing or ill-typed one, and for a child that is no object at all,
// because callers use it to describe a place before the child itself is checked.
std::string_view NameOf(const Json& object) {
  const auto name = object.find("name");
  return name != object.end() && name->is_string() ? name->get_ref<const std::string&>() : std::string_view();
}

void AppendChildren(SceneObject& object, std::vector<SceneObject*>& list) {
  for (const auto& child : object.Children()) list.push_back(child.get());
}

void AppendChildren(Json& object, std::vector<Json*>& list) {
  // Without this test, operator[] would add an empty "children" member to the object.
  if (!object.contains("children")) return;
  for (Json& child : object["children"]) list.push_back(&child);
}

// Follows "A/B": each name is that of the shallowest such descendant of the one before.
template <class Node>
Node* FindByPath(Node& start, std::string_view path, const FieldValue& reference) {
  const std::string_view name = path.substr(0, path.find('/'));
  // Searches level by level below `start`, which itself is never a match.
  std::vector<Node*> level{&start};
  while (!level.empty()) {
    std::vector<Node*> children;
    for (Node* node : level) AppendChildren(*node, children);
    const auto isNamed = [name](const Node* node) { return NameOf(*node) == name; };
    const auto found = std::ranges::find_if(children, isNamed);
    if (found != children.end()) {
      // Only names on the same level clash; a deeper object of that name is hidden by the
      // shallower one.
      if (std::ranges::count_if(children, isNamed) > 1)
        reference.Fail(fmt::format("several objects are named '{}'", name));
      // For "A/B" the search starts again below A with "B". There is no way back: if this A has no
      // B, the result is null even if a deeper A has one.
      return name.size() == path.size() ? *found
                                        : FindByPath(**found, path.substr(name.size() + 1), reference);
    }
    level = std::move(children);
  }
  return nullptr;
}

// Looks below the component's own object first, then below each ancestor within the template.
class TemplateScope final : public ObjectScope {
 public:
  TemplateScope(SceneObject& object, const SceneObject& root) : m_Object(object), m_Root(root) {}

  SceneObject& FindObject(const FieldValue& reference) const override {
    const std::string& path = reference.AsString();
    if (path == ".") return m_Object;
    // From an object Row in a root Form, "Label" is sought below Row, then as Row's own name, then
    // below Form, then as Form's name. The nearest match wins, so equal names in separate branches
    // do not disturb each other.
    for (SceneObject* start = &m_Object;; start = start->Parent()) {
      if (SceneObject* found = FindByPath(*start, path, reference)) return *found;
      if (start->Name() == path) return *start;
      // Stopping at the root keeps the search out of the parent that the template was instantiated
      // under. Fail does not return, so this also ends the loop.
      if (start == &m_Root) reference.Fail(fmt::format("there is no object '{}'", path));
    }
  }

 private:
  SceneObject& m_Object;
  const SceneObject& m_Root;
};

// Applies includes and overrides, leaving a plain tree.
class Expander {
 public:
  using Includer = std::function<Json(const FieldValue&)>;

  Expander(std::string_view templateName, Includer include)
      : m_TemplateName(templateName), m_Include(std::move(include)) {}

  // The include forms the base and the object's own keys are laid over it. An include with size
  // [10, 10] and active false, under a description with size [20, 10], gives size [20, 10] and
  // active false.
  Json Expand(const Json& source, const std::string& path) const {
    const FieldValue description(source, PlaceOf(m_TemplateName, path));
    const auto include = description.Find("include");
    Json object = include ? m_Include(*include) : Json::object();
    Overlay(object, description, path);
    return object;
  }

 private:
  void Overlay(Json& object, const FieldValue& description, const std::string& path) const {
    // Keys take effect in the order of the file, so "overrides" can reach the children of the
    // include and those from a "children" key before it, but not from one after it.
    for (const std::string_view key : description.Keys()) {
      const FieldValue value = description[key];
      if (key == "children") {
        for (const FieldValue& child : value.Items()) {
          // Children are added to those of the include and do not replace them.
          object["children"].push_back(Expand(child.Raw(), fmt::format("{}/{}", path, NameOf(child.Raw()))));
        }
      } else if (key == "overrides") {
        ApplyOverrides(object, value, path);
      } else if (key != "include") {
        // Objects merge member by member, so one field of an included component can change alone.
        // Lists are replaced whole, and a null removes the key: "Button": null drops that
        // component.
        object.merge_patch(Json{{key, value.Raw()}});
      }
    }
  }

  void ApplyOverrides(Json& object, const FieldValue& overrides, const std::string& path) const {
    for (const std::string_view target : overrides.Keys()) {
      const FieldValue changes = overrides[target];
      Json* found = FindByPath(object, target, changes);
      if (!found) changes.Fail("there is no such object");
      // Overlay skips "include", so without this check it would be ignored in silence.
      if (changes.Find("include")) changes.Fail("an override cannot include");
      Overlay(*found, changes, fmt::format("{}/{}", path, target));
    }
  }

  // A view of the name held by the template under construction, which outlives the expander.
  std::string_view m_TemplateName;
  Includer m_Include;
};

struct Anchors {
  Vec2 min{0.5f, 0.5f};
  Vec2 max{0.5f, 0.5f};
};

Anchors ReadAnchors(const FieldValue& value) {
  if (!value.IsString()) {
    // Two numbers are a single point for both corners; four are min x, min y, max x, max y.
    if (value.Items().size() == 2) return {value.As<Vec2>(), value.As<Vec2>()};
    const Vec4 corners = value.As<Vec4>();
    return {{corners.x, corners.y}, {corners.z, corners.w}};
  }
  // Rows from the bottom, columns from the left; the fourth of each stretches.
  constexpr std::string_view kNames[] = {"bottom-left",  "bottom",    "bottom-right",  "stretch-bottom",
                                         "left",         "center",    "right",         "stretch-x",
                                         "top-left",     "top",       "top-right",     "stretch-top",
                                         "stretch-left", "stretch-y", "stretch-right", "stretch"};
  constexpr float kMin[] = {0, 0.5f, 1, 0};
  constexpr float kMax[] = {0, 0.5f, 1, 1};
  // The index splits into column (index % 4) and row (index / 4), so the order of the names
  // matters. "stretch-bottom" is 3, column 3 of row 0: min (0, 0), max (1, 0). "left" is 4, column
  // 0 of row 1: both corners (0, 0.5).
  const int index = value.AsOneOf(kNames);
  return {{kMin[index % 4], kMin[index / 4]}, {kMax[index % 4], kMax[index / 4]}};
}

void ApplySettings(const FieldValue& description, SceneObject& object, bool inheritsRect) {
  // An object below one with a rect gets its own even when no key asks for it.
  if (inheritsRect) object.GetOrAddRect();
  for (const std::string_view key : description.Keys()) {
    // Build deals with these itself.
    if (IsComponentKey(key) || key == "children") continue;
    const FieldValue value = description[key];
    if (key == "name") {
      object.SetName(value.AsString());
    } else if (key == "active") {
      object.SetActive(value.AsBool());
    } else if (key == "layer") {
      object.SetLayer(Layer(value.AsString()));
    } else if (key == "position") {
      const Vec3 position = value.As<Vec3>();
      object.SetLocalPosition(position);
      object.SetAnchoredPosition(position);
    } else if (key == "rotation") {
      object.SetLocalRotation(value.As<float>());
    } else if (key == "scale") {
      object.SetLocalScale(value.As<Vec2>());
    } else if (key == "size") {
      object.GetOrAddRect().SetSizeDelta(value.As<Vec2>());
    } else if (key == "pivot") {
      object.GetOrAddRect().SetPivot(value.As<Vec2>());
    } else if (key == "anchor") {
      const Anchors anchors = ReadAnchors(value);
      object.GetOrAddRect().SetAnchors(anchors.min, anchors.max);
    } else {
      // Expander has already used up "include" and "overrides", so whatever arrives here is a name
      // that nothing handles, such as a misspelt one.
      value.Fail("an object has no such setting");
    }
  }
}

// Every template with its includes: most are first built long after the start, a form's when it opens.
void CheckTemplates() {
  // Loading alone covers the includes and overrides; Check adds the components, settings and
  // references.
  for (const std::string& address : Content::Get().MountedPackage()->AddressesOfType("template"))
    Content::LoadNow<Template>(address)->Check();
}

// The constant exists for its initialiser, which registers the check.
const bool kTemplatesChecked = StartChecks::Add("the templates", &CheckTemplates);

}  // namespace

// A component that is waiting for its fields.
struct Template::Binding {
  Component* component;
  // Points into the template's m_Root; bindings last no longer than one Instantiate or Check.
  const Json* fields;
  std::string place;
};

Template::Template(std::string name, std::string_view text) : m_Name(std::move(name)) {
  const Expander expander(m_Name, [](const FieldValue& address) {
    // A null would be read as an empty AssetRef, which the next step could not follow.
    if (!address.IsString()) address.Fail("expected the address of a template");
    // An included template comes through Content already expanded, and is copied so that the
    // overlay leaves the shared one alone.
    return *address.As<AssetRef<Template>>()->m_Root;
  });
  const Json source = FieldValue::Parse(text, "template '" + m_Name + "'");
  Json root = expander.Expand(source, m_Name);
  // Asks the source and not the result, since an include brings its own name along, which must not
  // become the name of this template.
  if (!source.contains("name")) root["name"] = m_Name;
  m_Root = std::make_unique<Json>(std::move(root));
}

Template::~Template() = default;

AssetRef<Template> Template::Load(const AssetSource& source) {
  source.ExpectType("template");
  return std::make_shared<Template>(source.address, source.ReadFile());
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
  SceneObject* root = SceneObject::Create(m_Name, parent);
  std::vector<Binding> bindings;
  BuildAndBind(*root, bindings);
  // By now the fields of the whole tree are set, so a hook can use what they refer to. The second
  // loop waits until every create hook has run.
  for (const Binding& binding : bindings) binding.component->RunCreateHook();
  for (const Binding& binding : bindings) binding.component->RefreshRunning();
  return root;
}

void Template::Check() const {
  SceneObject* root = SceneObject::Create(m_Name);
  root->SetActive(false);
  std::vector<Binding> bindings;
  BuildAndBind(*root, bindings);
  root->Destroy();
}

void Template::BuildAndBind(SceneObject& root, std::vector<Binding>& bindings) const {
  // Nothing is left behind when the template is at fault.
  try {
    Build(*m_Root, root, m_Name, bindings);
    for (const Binding& binding : bindings) {
      // Each component gets its own scope, because names are sought from its own object outwards.
      const TemplateScope scope(binding.component->Node(), root);
      Fields::Read(FieldValue(*binding.fields, binding.place, &scope), [&binding](Fields& fields) {
        // "enabled" is declared in the same pass as the component's fields; otherwise it would be
        // reported as unknown.
        fields.Optional("enabled", binding.component->m_IsEnabled);
        binding.component->DeclareFields(fields);
      });
    }
  } catch (...) {
    root.Destroy();
    throw;
  }
}

void Template::Build(const Json& json, SceneObject& object, const std::string& path,
                     std::vector<Binding>& bindings) const {
  const FieldValue description(json, PlaceOf(m_Name, path));
  // Comes before the children, who look at this object's rect to decide whether they get one.
  ApplySettings(description, object, object.Parent() && object.Parent()->GetRect());

  if (const auto children = json.find("children"); children != json.end()) {
    for (const Json& child : *children) {
      Build(child, *SceneObject::Create("", &object), fmt::format("{}/{}", path, NameOf(child)), bindings);
    }
  }
  // Components follow the children, so the bindings, and with them the create hooks, run from the
  // innermost objects outwards, and within one object in the order of the file.
  for (const auto& [key, fields] : json.items()) {
    if (!IsComponentKey(key)) continue;
    std::unique_ptr<Component> component = ComponentRegistry::Create(key);
    if (!component) description.Fail(fmt::format("there is no component '{}'", key));
    bindings.push_back(
        {object.Attach(std::move(component)), &fields, PlaceOf(m_Name, fmt::format("{}, {}", path, key))});
  }
}

}  // namespace orvane
