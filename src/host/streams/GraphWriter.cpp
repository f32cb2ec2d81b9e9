/*
 * Builds the graph of a stream object by object and prints it at the end. StreamTypes makes the
 * type descriptions; GraphWriter files each instance, array or string under an id and returns that
 * id, which the owner then stores as a member or element. Nothing is turned into bytes before
 * Print.
 */
#include "host/streams/GraphWriter.h"

#include <fmt/format.h>

namespace orvane {
namespace {

// Primitive, string and collection types are described without a library; Generic fills in this
// one when they appear as arguments.
constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

const char* NameOf(StreamPrimitive primitive) {
  switch (primitive) {
    case StreamPrimitive::Boolean: return "System.Boolean";
    case StreamPrimitive::Int32: return "System.Int32";
    case StreamPrimitive::Int64: return "System.Int64";
    case StreamPrimitive::Single: return "System.Single";
    case StreamPrimitive::DateTime: return "System.DateTime";
    default: throw StreamError("not a primitive type");
  }
}

}  // namespace

StreamType StreamTypes::Of(StreamPrimitive primitive) {
  return {.kind = StreamTypeKind::Primitive, .primitive = primitive, .name = NameOf(primitive)};
}

StreamType StreamTypes::Of(StoredName stored) {
  return {.kind = StreamTypeKind::Class,
          .name = std::string(stored.name),
          .library = std::string(stored.library)};
}

StreamType StreamTypes::String() { return {.kind = StreamTypeKind::String, .name = "System.String"}; }

// Each argument is written as its name and library in brackets, and the count follows a backtick:
// a List of Int32 ends in List`1[[System.Int32, mscorlib, ...]].
StreamType StreamTypes::Generic(std::string_view name, std::initializer_list<StreamType> arguments) {
  std::vector<std::string> names;
  for (const StreamType& type : arguments) {
    names.push_back(fmt::format("[{}, {}]", type.name, type.library.empty() ? kSystemLibrary : type.library));
  }
  return {
      .kind = StreamTypeKind::SystemClass,
      .name = fmt::format("System.Collections.Generic.{}`{}[{}]", name, names.size(), fmt::join(names, ","))};
}

// Primitives and strings have array kinds of their own. Other types keep their kind and library,
// and only the name changes: Game.Point becomes Game.Point[].
StreamType StreamTypes::ArrayOf(StreamType element) {
  if (element.kind == StreamTypeKind::Primitive) element.kind = StreamTypeKind::PrimitiveArray;
  if (element.kind == StreamTypeKind::String) element.kind = StreamTypeKind::StringArray;
  element.name += "[]";
  return element;
}

// The caller brings the id, so it can reserve one before it writes the members and the owner's
// number comes before theirs.
StreamValue GraphWriter::AddInstance(StreamValue id, StreamType type, std::vector<Member> members) {
  auto layout = std::make_shared<StreamClass>();
  layout->type = std::move(type);
  StreamObject& object = m_Graph.objects[id.object];
  // Names, types and values are appended together, so that one index describes one member in all
  // three lists.
  for (Member& member : members) {
    layout->memberNames.push_back(std::move(member.name));
    layout->memberTypes.push_back(std::move(member.type));
    object.values.push_back(member.value);
  }
  object.layout = std::move(layout);
  return id;
}

// Takes the type of one element, not of the array. The elements have been written by now, so the
// array's id follows theirs.
StreamValue GraphWriter::AddArray(StreamType element, std::vector<StreamValue> values) {
  const StreamValue id = NewReference();
  m_Graph.objects[id.object] = {
      .kind = StreamObject::Kind::Array, .element = std::move(element), .values = std::move(values)};
  return id;
}

StreamValue GraphWriter::AddString(std::string text) {
  const StreamValue id = NewReference();
  m_Graph.objects[id.object] = {.kind = StreamObject::Kind::String, .text = std::move(text)};
  return id;
}

Bytes GraphWriter::Print(StreamValue root) {
  m_Graph.root = root.object;
  return PrintStream(m_Graph);
}

}  // namespace orvane
