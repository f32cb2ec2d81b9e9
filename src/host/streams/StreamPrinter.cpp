/*
 * Writes a StreamGraph as bytes, in the layout that StreamParser reads. Print first declares the
 * libraries, because class heads refer to them by id, then writes the objects in order of id.
 * Strings and objects with negative ids are passed over at the top level; WriteValue puts them
 * inside the object that refers to them. Ids in values must lead to objects of the graph, or
 * map::at throws.
 */
#include "host/streams/StreamGraph.h"

namespace orvane {
namespace {

class StreamPrinter {
 public:
  explicit StreamPrinter(const StreamGraph& graph) : m_Graph(graph) {}

  Bytes Print() {
    WriteRecord(StreamRecord::Header);
    for (const std::int32_t field : {m_Graph.root, -1, 1, 0}) WriteInt(field);
    for (const auto& [id, object] : m_Graph.objects) DeclareLibraries(object);
    for (const auto& [id, object] : m_Graph.objects) {
      if (!IsInline(id)) WriteObject(id);
    }
    WriteRecord(StreamRecord::End);
    return std::move(m_Bytes);
  }

 private:
  bool IsInline(std::int32_t id) const {
    return id < 0 || m_Graph.objects.at(id).kind == StreamObject::Kind::String;
  }

  void WriteBits(std::uint64_t bits, int size) {
    // Lowest byte first; the cast in WriteByte drops the higher bits. An int of -1 becomes FF FF
    // FF FF.
    for (; size > 0; --size, bits >>= 8) WriteByte(bits);
  }
  void WriteByte(auto byte) { m_Bytes.push_back(static_cast<std::uint8_t>(byte)); }
  void WriteRecord(StreamRecord record) { WriteByte(record); }
  void WriteInt(std::int64_t number) { WriteBits(number, 4); }

  void WriteString(const std::string& text) {
    size_t length = text.size();
    // Seven bits a byte, with the high bit set while more follow: 200 gives C8 01.
    for (; length >= 0x80; length >>= 7) WriteByte(length | 0x80);
    WriteByte(length);
    m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
  }

  void DeclareLibrary(const StreamType& type) {
    if (type.library.empty() || m_Libraries.contains(type.library)) return;
    // Library ids start past the largest object id, which is the map's last key, to keep the two
    // apart: with a largest id of 7, the libraries get 8, 9 and so on.
    const auto id = static_cast<std::int32_t>(m_Graph.objects.rbegin()->first + 1 + m_Libraries.size());
    m_Libraries[type.library] = id;
    WriteRecord(StreamRecord::Library);
    WriteInt(id);
    WriteString(type.library);
  }

  void DeclareLibraries(const StreamObject& object) {
    DeclareLibrary(object.element);
    if (!object.layout) return;
    DeclareLibrary(object.layout->type);
    for (const StreamType& type : object.layout->memberTypes) DeclareLibrary(type);
  }

  // The parser decides by kind whether a primitive byte follows, so `primitive` must be set for
  // Primitive and PrimitiveArray and be None for the other kinds.
  void WriteTypeDetails(const StreamType& type) {
    if (type.primitive != StreamPrimitive::None) WriteByte(type.primitive);
    if (type.kind == StreamTypeKind::SystemClass || type.kind == StreamTypeKind::Class)
      WriteString(type.name);
    if (type.kind == StreamTypeKind::Class) WriteInt(m_Libraries.at(type.library));
  }

  void WriteValue(const StreamValue& value) {
    if (value.IsNull()) return WriteRecord(StreamRecord::Null);
    // No type is written with the bits, so the slot must be declared Primitive.
    if (value.object == 0) return WriteBits(value.bits, PrimitiveSize(value.primitive));
    if (IsInline(value.object)) return WriteObject(value.object);
    WriteRecord(StreamRecord::Reference);
    WriteInt(value.object);
  }

  // Only a class's first object carries the layout; the others refer to that one.
  void WriteInstanceHead(std::int32_t id, const StreamClass& layout) {
    // The emplace keeps the first id for a name. The head goes out before the members, so an
    // object nested in one of the same class can already refer to it.
    const auto [first, isFirst] = m_FirstOfClass.emplace(layout.type.name, id);
    const bool isSystem = layout.type.kind == StreamTypeKind::SystemClass;
    WriteRecord(!isFirst   ? StreamRecord::ClassWithId
                : isSystem ? StreamRecord::SystemClass
                           : StreamRecord::Class);
    WriteInt(id);
    if (!isFirst) return WriteInt(first->second);

    WriteString(layout.type.name);
    WriteInt(std::ssize(layout.memberNames));
    for (const std::string& name : layout.memberNames) WriteString(name);
    for (const StreamType& type : layout.memberTypes) WriteByte(type.kind);
    for (const StreamType& type : layout.memberTypes) WriteTypeDetails(type);
    if (!isSystem) WriteInt(m_Libraries.at(layout.type.library));
  }

  void WriteArrayHead(std::int32_t id, const StreamObject& array) {
    const bool isPrimitive = array.element.kind == StreamTypeKind::Primitive;
    // Arrays of strings and objects also take the general Array record, which names the element
    // type.
    WriteRecord(isPrimitive ? StreamRecord::PrimitiveArray : StreamRecord::Array);
    WriteInt(id);
    if (!isPrimitive) {
      WriteByte(0);  // A plain array
      WriteInt(1);   // of one dimension.
    }
    WriteInt(std::ssize(array.values));
    if (!isPrimitive) WriteByte(array.element.kind);
    WriteTypeDetails(array.element);
  }

  void WriteObject(std::int32_t id) {
    const StreamObject& object = m_Graph.objects.at(id);
    switch (object.kind) {
      case StreamObject::Kind::Instance: WriteInstanceHead(id, *object.layout); break;
      case StreamObject::Kind::Array: WriteArrayHead(id, object); break;
      case StreamObject::Kind::String:
        WriteRecord(StreamRecord::String);
        WriteInt(id);
        WriteString(object.text);
        break;
    }
    // For an instance no count is written, so the values must match the layout's members in number
    // and order.
    for (const StreamValue& value : object.values) WriteValue(value);
  }

  const StreamGraph& m_Graph;
  Bytes m_Bytes;
  std::map<std::string, std::int32_t> m_Libraries;
  std::map<std::string, std::int32_t> m_FirstOfClass;
};

}  // namespace

Bytes PrintStream(const StreamGraph& graph) { return StreamPrinter(graph).Print(); }

}  // namespace orvane
