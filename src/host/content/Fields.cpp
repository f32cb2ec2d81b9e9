/*
 * Runs a class's field declaration against one of two receivers: FieldSetter fills the declared
 * fields from a JSON object, FieldFollower picks the one field that a path names and goes on from
 * there. Finish must come after the declaration, since only then is it known which keys no field
 * has claimed.
 */
#include "host/content/Fields.h"

#include <fmt/core.h>

#include <charconv>

namespace orvane {
namespace {

class FieldSetter final : public Fields {
 public:
  // Every key counts as unknown until a declared field strikes it out.
  explicit FieldSetter(const FieldValue& object) : m_Object(object), m_UnknownKeys(object.Keys()) {}

  // A misspelt name is both unknown and missing, and "unknown" is the more helpful report.
  void Finish() const {
    if (!m_UnknownKeys.empty()) m_Object.Fail(fmt::format("there is no field '{}'", m_UnknownKeys.front()));
    if (!m_Missing.empty()) m_Object.Fail(fmt::format("the field '{}' is missing", m_Missing));
  }

 private:
  void Declare(std::string_view name, const Slot& slot, bool isRequired) override {
    // An optional field that the JSON leaves out is not touched, so its initial value serves as
    // the default.
    if (const auto value = m_Object.Find(name)) {
      std::erase(m_UnknownKeys, name);
      slot.read(*value, slot.field);
    } else if (isRequired && m_Missing.empty()) {
      m_Missing = name;
    }
  }

  const FieldValue& m_Object;
  std::vector<std::string_view> m_UnknownKeys;
  std::string m_Missing;
};

class FieldFollower final : public Fields {
 public:
  FieldFollower(std::string_view name, std::string_view rest) : m_Name(name), m_Rest(rest) {}

  Object* Found() const { return m_Found; }

 private:
  void Declare(std::string_view name, const Slot& slot, bool) override {
    if (name == m_Name) m_Found = slot.follow(slot.field, m_Rest);
  }

  std::string_view m_Name;
  std::string_view m_Rest;
  Object* m_Found = nullptr;
};

}  // namespace

void Fields::Read(const FieldValue& object, const Declaration& declare) {
  FieldSetter setter(object);
  declare(setter);
  setter.Finish();
}

Object* Fields::Follow(const Declaration& declare, std::string_view path) {
  if (!path.starts_with('.')) return nullptr;
  path.remove_prefix(1);
  // For ".signItems[0].signBtn" the name is "signItems" and the rest "[0].signBtn"; the vector's
  // reader takes off the index and goes on with ".signBtn".
  const std::string_view name = path.substr(0, path.find_first_of(".["));
  FieldFollower follower(name, path.substr(name.size()));
  declare(follower);
  return follower.Found();
}

Object* Fields::Follow(Object* start, std::string_view path) {
  // The recursion ends here: an empty path means the object that has been reached.
  if (!start || path.empty()) return start;
  if (auto* component = dynamic_cast<Component*>(start)) {
    return Follow([component](Fields& fields) { component->DeclareFields(fields); }, path);
  }
  if (const auto* object = dynamic_cast<SceneObject*>(start)) {
    // The first component that leads somewhere wins; one without such a field gives null and is
    // passed over.
    for (const auto& component : object->Components()) {
      if (Object* found = Follow(component.get(), path)) return found;
    }
  }
  return nullptr;
}

std::optional<size_t> TakeFieldIndex(std::string_view& path) {
  const size_t close = path.find(']');
  if (!path.starts_with('[') || close == std::string_view::npos) return std::nullopt;
  size_t index = 0;
  const auto [end, error] = std::from_chars(&path[1], &path[close], index);
  // "[]" and "[2x]" are refused, with the path left as it was. "[12].a" gives 12 and leaves ".a".
  if (error != std::errc() || end != &path[close]) return std::nullopt;
  path.remove_prefix(close + 1);
  return index;
}

void FieldReader<Color>::Read(const FieldValue& value, Color& field) {
  const std::string& text = value.AsString();
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // The length is checked first, so the characters read next exist and eight digits at most go
  // into the 32 bits. Stopping short of the end means a character that is not a hex digit.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(&text[1], end, bits, 16).ptr != end) {
    value.Fail("expected a colour, #RRGGBB or #RRGGBBAA");
  }
  // Without an alpha the colour is opaque: "#FF8000" becomes 0xFF8000FF, which gives 1, 128/255, 0
  // and 1.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  field = {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace orvane
