#pragma once

#include "host/streams/StreamGraph.h"

namespace orvane {

// Checked access to a parsed stream: whatever is not of the expected kind throws StreamError.
class GraphReader {
 public:
  explicit GraphReader(ByteView bytes);

  StreamValue Root() const { return {.object = m_Graph.root}; }

  // Generic classes are compared without their arguments, whose library versions differ between writers.
  bool IsInstance(StreamValue value, std::string_view className) const;
  const StreamObject& Instance(StreamValue value, std::string_view className);
  const StreamValue* FindMember(const StreamObject& instance, std::string_view name);
  StreamValue Member(const StreamObject& instance, std::string_view name);

  std::uint64_t Bits(StreamValue value, StreamPrimitive primitive) const;
  const std::string& String(StreamValue value);
  std::span<const StreamValue> Elements(StreamValue array);

  // The object that was built for a reference with several owners; null until the caller assigns it.
  std::shared_ptr<void>& SharedObject(StreamValue value) { return m_Shared[value.object]; }

  static void Require(bool condition, std::string_view expected);

 private:
  const StreamObject& Object(StreamValue value, StreamObject::Kind kind, std::string_view expected);
  void Spend(size_t work);

  StreamGraph m_Graph;
  // Lists are read by value, so a short stream that refers to one list over and over could grow without
  // bound.
  size_t m_WorkLeft;
  std::map<std::int32_t, std::shared_ptr<void>> m_Shared;
};

}  // namespace orvane
