/*
 * Turns the bytes of an object stream into a StreamGraph in a single forward pass. Parse checks
 * the header, then hands each record up to the end mark to ReadObject, which recurses through
 * ReadValues for objects written inside others. Input is consumed only through Take, so a stream
 * that ends early throws instead of being read past its end. References are just noted on the way
 * and checked at the end, since they may point forward.
 */
#include <fmt/core.h>

#include <set>

#include "host/streams/StreamGraph.h"

namespace orvane {
namespace {

// Nesting costs stack, as ReadObject and ReadValues call each other. Top-level objects have depth
// 0, so up to 33 levels are accepted.
constexpr int kMaxDepth = 32;
// Every value takes at least a byte, except in the runs of nulls that fill a list's spare capacity.
constexpr size_t kSpareValues = 1 << 16;

void Require(bool condition, const char* fault) {
  if (!condition) throw StreamError(fmt::format("malformed object stream: {}", fault));
}

class StreamParser {
 public:
  explicit StreamParser(ByteView bytes) : m_Rest(bytes), m_ValuesLeft(bytes.size() + kSpareValues) {}

  StreamGraph Parse() {
    Require(ReadRecord() == StreamRecord::Header, "no header");
    m_Graph.root = ReadInt();
    ReadInt();
    Require(ReadInt() == 1 && ReadInt() == 0, "unknown version");
    for (StreamRecord record; (record = ReadRecord()) != StreamRecord::End;) ReadObject(record, 0);

    Require(m_Graph.objects.contains(m_Graph.root), "no root object");
    for (const std::int32_t id : m_References) Require(m_Graph.objects.contains(id), "dangling reference");
    return std::move(m_Graph);
  }

 private:
  ByteView Take(size_t count) {
    Require(count <= m_Rest.size(), "it ends early");
    const ByteView taken = m_Rest.first(count);
    m_Rest = m_Rest.subspan(count);
    return taken;
  }

  // Little-endian: the loop starts at the last byte, so 2C 01 00 00 gives 0x12C, or 300. Narrow
  // values are zero-extended, and an Int32 of -1 fills only the low 32 bits.
  std::uint64_t ReadBits(int size) {
    const ByteView bytes = Take(size);
    std::uint64_t bits = 0;
    while (size-- > 0) bits = bits << 8 | bytes[size];
    return bits;
  }

  std::uint8_t ReadByte() { return Take(1)[0]; }
  std::int32_t ReadInt() { return static_cast<std::int32_t>(ReadBits(4)); }

  size_t ReadCount() {
    const std::int32_t count = ReadInt();
    Require(count >= 0, "negative count");
    return count;
  }

  // The length comes in groups of seven bits, lowest first, and a set high bit means that more
  // follow. AC 02 gives 0x2C + (2 << 7) = 300. Five bytes are the limit, with shifts 0 to 28.
  std::string ReadString() {
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
      Require(shift < 35, "overlong string length");
      const std::uint8_t byte = ReadByte();
      length |= std::uint64_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return std::string(AsText(Take(length)));
    }
  }

  // Library records may stand before any other record.
  StreamRecord ReadRecord() {
    StreamRecord record;
    while ((record = StreamRecord{ReadByte()}) == StreamRecord::Library) {
      // Only the id is kept, to check later mentions; the name is read just to get past it.
      m_Libraries.insert(ReadInt());
      ReadString();
    }
    return record;
  }

  void ReadLibraryId() { Require(m_Libraries.contains(ReadInt()), "unknown library"); }

  void ReadTypeDetails(StreamType& type) {
    Require(type.kind <= StreamTypeKind::PrimitiveArray, "unknown kind of type");
    if (type.kind == StreamTypeKind::Primitive || type.kind == StreamTypeKind::PrimitiveArray) {
      type.primitive = StreamPrimitive{ReadByte()};
    } else if (type.kind == StreamTypeKind::SystemClass || type.kind == StreamTypeKind::Class) {
      type.name = ReadString();
      if (type.kind == StreamTypeKind::Class) ReadLibraryId();
    }
  }

  std::shared_ptr<const StreamClass> ReadLayout(StreamRecord record) {
    if (record == StreamRecord::ClassWithId) {
      const auto found = m_Graph.objects.find(ReadInt());
      // ReadObject enters an object before its layout is read, so an id that names the object
      // itself is found here with a null layout and refused, as is that of an array or a string.
      Require(found != m_Graph.objects.end() && found->second.layout, "unknown class");
      return found->second.layout;
    }
    auto layout = std::make_shared<StreamClass>();
    layout->type.name = ReadString();
    // Nothing is reserved by the claimed count: each name takes at least a byte, so a false count
    // runs out of input before it takes much memory.
    for (size_t count = ReadCount(); count > 0; --count) layout->memberNames.push_back(ReadString());
    // The kinds of all members stand first, then their details in the same order, hence two loops.
    for (const std::uint8_t kind : Take(layout->memberNames.size())) {
      layout->memberTypes.push_back({.kind = StreamTypeKind{kind}});
    }
    for (StreamType& type : layout->memberTypes) ReadTypeDetails(type);
    if (record == StreamRecord::Class) ReadLibraryId();
    return layout;
  }

  StreamValue ReadPrimitive(StreamPrimitive primitive) {
    return {.primitive = primitive, .bits = ReadBits(PrimitiveSize(primitive))};
  }

  // Reads an object's members or elements; `typeAt` gives each one's declared type.
  void ReadValues(std::vector<StreamValue>& values, size_t count, int depth, auto typeAt) {
    // Checked before the resize, because a few bytes can claim a huge count, and a repeated layout
    // brings all its members for one id. The budget is shared by the whole stream.
    Require(count <= m_ValuesLeft, "more values than the input can hold");
    m_ValuesLeft -= count;
    values.resize(count);
    for (size_t i = 0; i < count;) {
      if (const StreamType& type = typeAt(i); type.kind == StreamTypeKind::Primitive) {
        values[i++] = ReadPrimitive(type.primitive);
        continue;
      }
      switch (const StreamRecord record = ReadRecord()) {
        case StreamRecord::Null: ++i; break;
        case StreamRecord::FewNulls: i += ReadByte(); break;
        case StreamRecord::ManyNulls: i += ReadCount(); break;
        case StreamRecord::TypedPrimitive: values[i++] = ReadPrimitive(StreamPrimitive{ReadByte()}); break;
        case StreamRecord::Reference: values[i++].object = m_References.emplace_back(ReadInt()); break;
        default: values[i++].object = ReadObject(record, depth + 1);
      }
      Require(i <= count, "a run of nulls passes the end");
    }
  }

  void ReadArray(StreamRecord record, StreamObject& array, int depth) {
    constexpr std::uint8_t kJagged = 1;
    if (record == StreamRecord::Array) Require(ReadByte() <= kJagged && ReadInt() == 1, "unsupported array");
    const size_t count = ReadCount();
    StreamType element;
    // Object and string arrays keep the default kind, Object, so each of their elements is read as
    // a record.
    if (record == StreamRecord::Array) element.kind = StreamTypeKind{ReadByte()};
    if (record == StreamRecord::PrimitiveArray) element.kind = StreamTypeKind::Primitive;
    ReadTypeDetails(element);
    array.kind = StreamObject::Kind::Array;
    ReadValues(array.values, count, depth, [&](size_t) -> auto& { return element; });
  }

  std::int32_t ReadObject(StreamRecord record, int depth) {
    Require(depth <= kMaxDepth, "objects are nested too deeply");
    const std::int32_t id = ReadInt();
    // Zero stands for null in a StreamValue, so no object may have it.
    Require(id != 0 && !m_Graph.objects.contains(id), "bad object id");
    // The reference stays valid while nested objects are added, since std::map does not move its
    // elements.
    StreamObject& object = m_Graph.objects[id];
    switch (record) {
      case StreamRecord::ClassWithId:
      case StreamRecord::SystemClass:
      case StreamRecord::Class:
        object.layout = ReadLayout(record);
        ReadValues(object.values, object.layout->memberTypes.size(), depth,
                   [&](size_t i) -> auto& { return object.layout->memberTypes[i]; });
        break;
      case StreamRecord::Array:
      case StreamRecord::PrimitiveArray:
      case StreamRecord::ObjectArray:
      case StreamRecord::StringArray: ReadArray(record, object, depth); break;
      case StreamRecord::String:
        object.kind = StreamObject::Kind::String;
        object.text = ReadString();
        break;
      default: Require(false, "unexpected record");
    }
    return id;
  }

  ByteView m_Rest;
  size_t m_ValuesLeft;
  StreamGraph m_Graph;
  std::set<std::int32_t> m_Libraries;
  std::vector<std::int32_t> m_References;
};

}  // namespace

int PrimitiveSize(StreamPrimitive primitive) {
  switch (primitive) {
    case StreamPrimitive::Boolean: return 1;
    case StreamPrimitive::Int32:
    case StreamPrimitive::Single: return 4;
    case StreamPrimitive::Int64:
    case StreamPrimitive::DateTime: return 8;
    default: throw StreamError("malformed object stream: unsupported primitive type");
  }
}

StreamGraph ParseStream(ByteView bytes) { return StreamParser(bytes).Parse(); }

}  // namespace orvane
