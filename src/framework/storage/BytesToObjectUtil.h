#pragma once

#include <memory>

#include "host/streams/ObjectStream.h"

// Object graphs as MS-NRBF streams.
namespace orvane::BytesToObjectUtil {

template <class T>
Bytes ObjectToBytes(const T& object) {
  return WriteObjectStream(object);
}

// A default T for no bytes, null when the root is of another class. Throws StreamError on a malformed stream.
template <class T>
std::unique_ptr<T> BytesToObject(ByteView bytes) {
  if (bytes.empty()) return std::make_unique<T>();
  return ReadObjectStream<T>(bytes);
}

}  // namespace orvane::BytesToObjectUtil
