/*
 * Parses a stream into a graph of numbered objects and hands out its parts only after checking
 * their kind. Instance, String and Elements all go through Object, which also charges each access
 * against a fixed budget of work. What they return points into the reader's graph and lives no
 * longer than the reader.
 */
#include "host/streams/GraphReader.h"

#include <fmt/core.h>

namespace orvane {
namespace {

constexpr size_t kWorkPerByte = 8;
constexpr size_t kSpareWork = 1 << 17;

}  // namespace

// The budget grows with the input: a stream of 1,000 bytes may spend 8,000 + 131,072 = 139,072
// units.
GraphReader::GraphReader(ByteView bytes)
    : m_Graph(ParseStream(bytes)), m_WorkLeft(bytes.size() * kWorkPerByte + kSpareWork) {}

void GraphReader::Require(bool condition, std::string_view expected) {
  if (!condition) throw StreamError(fmt::format("unexpected object stream: expected {}", expected));
}

void GraphReader::Spend(size_t work) {
  // Checked before subtracting, since the unsigned budget would wrap around to a huge number.
  Require(work <= m_WorkLeft, "fewer references to the same objects");
  m_WorkLeft -= work;
}

const StreamObject& GraphReader::Object(StreamValue value, StreamObject::Kind kind,
                                        std::string_view expected) {
  const auto found = m_Graph.objects.find(value.object);
  Require(found != m_Graph.objects.end() && found->second.kind == kind, expected);
  // Paid on every access, not once per object: an array of 100 elements costs 101 units each time
  // it is read.
  Spend(1 + found->second.values.size() + found->second.text.size());
  return found->second;
}

bool GraphReader::IsInstance(StreamValue value, std::string_view className) const {
  const auto found = m_Graph.objects.find(value.object);
  if (found == m_Graph.objects.end() || !found->second.layout) return false;
  const std::string& name = found->second.layout->type.name;
  // A generic name goes on with a backtick after the class name. So List matches any List of one
  // argument, but not ListNode.
  return name.starts_with(className) && (name.size() == className.size() || name[className.size()] == '`');
}

const StreamObject& GraphReader::Instance(StreamValue value, std::string_view className) {
  Require(IsInstance(value, className), className);
  return Object(value, StreamObject::Kind::Instance, className);
}

const StreamValue* GraphReader::FindMember(const StreamObject& instance, std::string_view name) {
  for (size_t i = 0; i < instance.values.size(); ++i) {
    // Values and member names run in parallel: the name at index i belongs to the value at index
    // i.
    if (instance.layout->memberNames[i] == name) return &instance.values[i];
  }
  return nullptr;
}

StreamValue GraphReader::Member(const StreamObject& instance, std::string_view name) {
  const StreamValue* member = FindMember(instance, name);
  Require(member != nullptr, name);
  return *member;
}

std::uint64_t GraphReader::Bits(StreamValue value, StreamPrimitive primitive) const {
  Require(value.primitive == primitive, "a primitive of another type");
  return value.bits;
}

const std::string& GraphReader::String(StreamValue value) {
  return Object(value, StreamObject::Kind::String, "a string").text;
}

std::span<const StreamValue> GraphReader::Elements(StreamValue array) {
  return Object(array, StreamObject::Kind::Array, "an array").values;
}

}  // namespace orvane
