#pragma once

#include <initializer_list>

#include "host/streams/StoredName.h"
#include "host/streams/StreamGraph.h"

namespace orvane {

// The names under which the format knows types.
struct StreamTypes {
  static StreamType Of(StreamPrimitive primitive);
  static StreamType Of(StoredName stored);
  static StreamType String();
  // A class of the system's collections, such as Generic("List", {element}).
  static StreamType Generic(std::string_view name, std::initializer_list<StreamType> arguments);
  static StreamType ArrayOf(StreamType element);
};

// Collects the objects of a stream that is about to be written.
class GraphWriter {
 public:
  struct Member {
    std::string name;
    StreamType type;
    StreamValue value;
  };

  // An id for an object that will be added later: the root takes the first, and so is written first.
  StreamValue NewReference() { return {.object = ++m_LastId}; }
  // An id for an object that is written inside its owner.
  StreamValue NewValue() { return {.object = -++m_LastId}; }
  // The reference under which an object with several owners is written; null until the caller assigns it.
  StreamValue& SharedReference(const void* object) { return m_Shared[object]; }

  StreamValue AddInstance(StreamValue id, StreamType type, std::vector<Member> members);
  StreamValue AddArray(StreamType element, std::vector<StreamValue> values);
  StreamValue AddString(std::string text);

  Bytes Print(StreamValue root);

 private:
  StreamGraph m_Graph;
  std::int32_t m_LastId = 0;
  std::map<const void*, StreamValue> m_Shared;
};

}  // namespace orvane
