#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/core/Bytes.h"

// The records of an MS-NRBF stream as plain data. Nothing here builds a class of the program: that is left to
// the typed layer in ObjectStream.h.
namespace orvane {

struct StreamError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The numbers of the next three enumerations are the format's.
enum class StreamRecord : std::uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClass = 4,
  Class = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  FewNulls = 13,
  ManyNulls = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

enum class StreamPrimitive : std::uint8_t {
  None = 0,
  Boolean = 1,
  Int32 = 8,
  Int64 = 9,
  Single = 11,
  DateTime = 13
};

enum class StreamTypeKind : std::uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

// The declared type of a member or of an array's elements.
struct StreamType {
  StreamTypeKind kind = StreamTypeKind::Object;
  StreamPrimitive primitive = StreamPrimitive::None;
  std::string name;
  std::string library;  // Empty for the system's classes, and in a graph that was read.
};

struct StreamClass {
  StreamType type;
  std::vector<std::string> memberNames;
  std::vector<StreamType> memberTypes;
};

// A primitive, a reference to an object, or null when it is neither.
struct StreamValue {
  StreamPrimitive primitive = StreamPrimitive::None;
  std::int32_t object = 0;
  std::uint64_t bits = 0;

  bool IsNull() const { return primitive == StreamPrimitive::None && object == 0; }
};

struct StreamObject {
  enum class Kind { Instance, Array, String };

  Kind kind = Kind::Instance;
  std::shared_ptr<const StreamClass> layout;  // Of an instance.
  StreamType element;                         // Of an array that is to be written.
  std::vector<StreamValue> values;            // Members or elements.
  std::string text;
};

struct StreamGraph {
  std::int32_t root = 0;
  // By id. Objects with negative ids are values, which are written inside their one owner.
  std::map<std::int32_t, StreamObject> objects;
};

// The bytes that a primitive takes; throws for one that this codec does not know.
int PrimitiveSize(StreamPrimitive primitive);

// Safe on any input: time and memory are proportional to its length, and every reference in the result leads
// to an object. Throws StreamError.
StreamGraph ParseStream(ByteView bytes);

Bytes PrintStream(const StreamGraph& graph);

}  // namespace orvane
