/*
 * Converts C++ objects to stream graphs and back through one StreamCodec per type, each with Type,
 * Write and Read. Codecs of classes, lists and dictionaries call the codecs of their parts, mostly
 * through StreamMember and ReadStreamMember, so a class's single DescribeFields drives both
 * directions. WriteObjectStream fills a GraphWriter and prints it; ReadObjectStream parses into a
 * GraphReader and rebuilds the root from it. Reading checks each stored type, and a mismatch below
 * the root throws StreamError.
 */
#pragma once

#include <bit>
#include <optional>

#include "host/core/DateTime.h"
#include "host/core/OrderedMap.h"
#include "host/streams/GraphReader.h"
#include "host/streams/GraphWriter.h"

// Objects to and from MS-NRBF streams. A stored class names itself and its members once:
//
//   static constexpr StoredName kStoredName = {"Game.Point", "Game, Version=..."};
//   static void DescribeFields(auto&& field) { field("x", &Point::x); ... }
//
// Members may be bool, int, int64_t, float, DateTime, std::string, std::optional<std::string> (null is kept),
// enumerations (with a function `StoredName StoredNameOf(E)` beside them), stored classes by value or by
// std::shared_ptr (null and sharing are kept), std::vector and OrderedMap.
namespace orvane {

// Having kStoredName is all that is tested here; a missing DescribeFields shows up only when the
// codec is compiled.
template <class T>
concept StoredClass = requires { T::kStoredName; };

// How one C++ type is declared, written and read.
template <class T>
struct StreamCodec;

// The C++ type of the value picks the codec, and with it the type declared in the stream. Changing
// a field's type therefore changes the format.
template <class T>
GraphWriter::Member StreamMember(GraphWriter& writer, const char* name, const T& value) {
  return {name, StreamCodec<T>::Type(), StreamCodec<T>::Write(writer, value)};
}

// Members are found by name, so their order in the stream does not matter and unknown ones are
// ignored. A missing one throws.
template <class T>
void ReadStreamMember(GraphReader& reader, const StreamObject& instance, const char* name, T& value) {
  StreamCodec<T>::Read(reader, reader.Member(instance, name), value);
}

// Raw is the unsigned type of the same size as T. It makes the widening to 64 bits fill with
// zeros: the int -1 is stored as 0xFFFFFFFF, not as 64 set bits.
template <class T, class Raw, StreamPrimitive kPrimitive>
struct PrimitiveCodec {
  static StreamType Type() { return StreamTypes::Of(kPrimitive); }
  static StreamValue Write(GraphWriter&, T value) {
    return {.primitive = kPrimitive, .bits = std::bit_cast<Raw>(value)};
  }
  static void Read(GraphReader& reader, StreamValue stored, T& value) {
    const auto raw = static_cast<Raw>(reader.Bits(stored, kPrimitive));
    // A bool may only hold 0 or 1, so copying the bits of a byte such as 2 would be undefined; any
    // byte but 0 reads as true.
    if constexpr (std::is_same_v<T, bool>) {
      value = raw != 0;
    } else {
      value = std::bit_cast<T>(raw);
    }
  }
};

template <>
struct StreamCodec<bool> : PrimitiveCodec<bool, std::uint8_t, StreamPrimitive::Boolean> {};
template <>
struct StreamCodec<std::int32_t> : PrimitiveCodec<std::int32_t, std::uint32_t, StreamPrimitive::Int32> {};
template <>
struct StreamCodec<std::int64_t> : PrimitiveCodec<std::int64_t, std::uint64_t, StreamPrimitive::Int64> {};
template <>
struct StreamCodec<float> : PrimitiveCodec<float, std::uint32_t, StreamPrimitive::Single> {};

template <>
struct StreamCodec<DateTime> {
  static StreamType Type() { return StreamTypes::Of(StreamPrimitive::DateTime); }
  static StreamValue Write(GraphWriter&, DateTime time) {
    return {.primitive = StreamPrimitive::DateTime, .bits = time.Bits()};
  }
  static void Read(GraphReader& reader, StreamValue stored, DateTime& time) {
    // Not every 64-bit pattern is a date, so the conversion may come back empty and has to be
    // tested before use.
    const auto valid = DateTime::FromBits(reader.Bits(stored, StreamPrimitive::DateTime));
    GraphReader::Require(valid.has_value(), "a date before the year 10000");
    time = *valid;
  }
};

template <>
struct StreamCodec<std::string> {
  static StreamType Type() { return StreamTypes::String(); }
  static StreamValue Write(GraphWriter& writer, const std::string& text) { return writer.AddString(text); }
  static void Read(GraphReader& reader, StreamValue stored, std::string& text) {
    // Null and empty become the same here; a field that must tell them apart is declared as an
    // optional string.
    text = stored.IsNull() ? "" : reader.String(stored);
  }
};

template <>
struct StreamCodec<std::optional<std::string>> {
  static StreamType Type() { return StreamTypes::String(); }
  static StreamValue Write(GraphWriter& writer, const std::optional<std::string>& text) {
    // A default StreamValue is the null reference.
    return text ? writer.AddString(*text) : StreamValue{};
  }
  static void Read(GraphReader& reader, StreamValue stored, std::optional<std::string>& text) {
    text = stored.IsNull() ? std::nullopt : std::optional(reader.String(stored));
  }
};

template <class E>
  requires std::is_enum_v<E>
struct StreamCodec<E> {
  // E{} is there to choose the StoredNameOf overload by its type.
  static StreamType Type() { return StreamTypes::Of(StoredNameOf(E{})); }
  static StreamValue Write(GraphWriter& writer, E value) {
    // An enumeration is an instance with the single member value__, written inside its owner. The
    // number travels as 32 bits whatever the underlying type, so enumerators must fit into an
    // int32.
    return writer.AddInstance(writer.NewValue(), Type(),
                              {StreamMember(writer, "value__", static_cast<std::int32_t>(value))});
  }
  static void Read(GraphReader& reader, StreamValue stored, E& value) {
    std::int32_t number = 0;
    ReadStreamMember(reader, reader.Instance(stored, StoredNameOf(E{}).name), "value__", number);
    value = static_cast<E>(number);
  }
};

template <StoredClass T>
struct StreamCodec<T> {
  static StreamType Type() { return StreamTypes::Of(T::kStoredName); }
  static StreamValue Write(GraphWriter& writer, const T& object) {
    // Taken before the members are written, so the object's id is lower than those of what it
    // holds. In a new writer the root gets 1.
    const StreamValue id = writer.NewReference();
    std::vector<GraphWriter::Member> members;
    // The callback receives pointers to members. The order of the calls is the order of the
    // members in the stream.
    T::DescribeFields(
        [&](const char* name, auto field) { members.push_back(StreamMember(writer, name, object.*field)); });
    return writer.AddInstance(id, Type(), std::move(members));
  }
  static void Read(GraphReader& reader, StreamValue stored, T& object) {
    const StreamObject& instance = reader.Instance(stored, T::kStoredName.name);
    // Only described fields are assigned; others keep the value they had.
    T::DescribeFields(
        [&](const char* name, auto field) { ReadStreamMember(reader, instance, name, object.*field); });
  }
};

template <StoredClass T>
struct StreamCodec<std::shared_ptr<T>> {
  static StreamType Type() { return StreamCodec<T>::Type(); }
  static StreamValue Write(GraphWriter& writer, const std::shared_ptr<T>& object) {
    // The reference stays good while nested writes add entries, since a std::map does not move its
    // elements. A null pointer finds an entry that is never assigned, and so is written as null.
    StreamValue& id = writer.SharedReference(object.get());
    // Only the first owner writes the object; later ones get the same id. The id is stored after
    // the members have been written, so shared objects must not lead back to themselves.
    if (object && id.IsNull()) id = StreamCodec<T>::Write(writer, *object);
    return id;
  }
  static void Read(GraphReader& reader, StreamValue stored, std::shared_ptr<T>& object) {
    object = nullptr;
    if (stored.IsNull()) return;
    // Tested for every owner, also when the object has been built already: the cast from void
    // below cannot check the type itself.
    GraphReader::Require(reader.IsInstance(stored, T::kStoredName.name), T::kStoredName.name);
    std::shared_ptr<void>& shared = reader.SharedObject(stored);
    if (!shared) {
      auto fresh = std::make_shared<T>();
      StreamCodec<T>::Read(reader, stored, *fresh);
      // Stored for the next owner of the same id, which then shares this object instead of
      // building its own.
      shared = std::move(fresh);
    }
    object = std::static_pointer_cast<T>(shared);
  }
};

// A null list reads as an empty one.
template <class T>
struct StreamCodec<std::vector<T>> {
  static StreamType Type() { return StreamTypes::Generic("List", {StreamCodec<T>::Type()}); }
  static StreamValue Write(GraphWriter& writer, const std::vector<T>& list) {
    // In a new writer, a list of two strings gets id 1, the strings 2 and 3, and the array that
    // holds them 4.
    const StreamValue id = writer.NewReference();
    std::vector<StreamValue> items;
    items.reserve(list.size());
    for (const T& item : list) items.push_back(StreamCodec<T>::Write(writer, item));
    const StreamType element = StreamCodec<T>::Type();
    const auto size = static_cast<std::int32_t>(list.size());
    return writer.AddInstance(
        id, Type(),
        {{"_items", StreamTypes::ArrayOf(element), writer.AddArray(element, std::move(items))},
         StreamMember(writer, "_size", size),
         StreamMember(writer, "_version", size)});
  }
  static void Read(GraphReader& reader, StreamValue stored, std::vector<T>& list) {
    list.clear();
    if (stored.IsNull()) return;
    const StreamObject& instance = reader.Instance(stored, "System.Collections.Generic.List");
    const auto items = reader.Elements(reader.Member(instance, "_items"));
    std::int32_t size = 0;
    ReadStreamMember(reader, instance, "_size", size);
    // The array may be longer than the list, as the system's lists keep spare capacity: with 4
    // elements and a size of 3, the last is ignored. A size that is negative or too large must be
    // refused before first(size) relies on it.
    GraphReader::Require(size >= 0 && size <= std::ssize(items), "a list's size within its capacity");
    for (const StreamValue& item : items.first(size)) StreamCodec<T>::Read(reader, item, list.emplace_back());
  }
};

// A null dictionary reads as an empty one.
template <class Key, class Value>
struct StreamCodec<OrderedMap<Key, Value>> {
  // Looking a key up is linear, so a huge dictionary would stall the reader.
  static constexpr size_t kMaxSize = 10'000;

  // The dictionary and its pairs take the same two arguments, so both names are made here.
  static StreamType Generic(std::string_view name) {
    return StreamTypes::Generic(name, {StreamCodec<Key>::Type(), StreamCodec<Value>::Type()});
  }
  static StreamType Type() { return Generic("Dictionary"); }

  static StreamValue Write(GraphWriter& writer, const OrderedMap<Key, Value>& map) {
    const StreamValue id = writer.NewReference();
    const StreamType pair = Generic("KeyValuePair");
    // The comparer is an object without members; its class name alone carries the information, and
    // differs for enumerations.
    const StreamType comparer = StreamTypes::Generic(
        std::is_enum_v<Key> ? "EnumEqualityComparer" : "GenericEqualityComparer", {StreamCodec<Key>::Type()});
    std::vector<StreamValue> pairs;
    for (const auto& [key, value] : map) {
      // Pairs are values written inside the array, hence NewValue, while the comparer further down
      // is an object of its own.
      pairs.push_back(writer.AddInstance(
          writer.NewValue(), pair, {StreamMember(writer, "key", key), StreamMember(writer, "value", value)}));
    }
    // Taken before the pairs are moved into the array below.
    const auto size = static_cast<std::int32_t>(pairs.size());
    return writer.AddInstance(
        id, Type(),
        {StreamMember(writer, "Version", size),
         {"Comparer", comparer, writer.AddInstance(writer.NewReference(), comparer, {})},
         StreamMember(writer, "HashSize", size),
         {"KeyValuePairs", StreamTypes::ArrayOf(pair), writer.AddArray(pair, std::move(pairs))}});
  }

  static void Read(GraphReader& reader, StreamValue stored, OrderedMap<Key, Value>& map) {
    map = {};
    if (stored.IsNull()) return;
    const StreamObject& instance = reader.Instance(stored, "System.Collections.Generic.Dictionary");
    // Other writers leave this member out of a dictionary that never held anything.
    const StreamValue* array = reader.FindMember(instance, "KeyValuePairs");
    if (!array) return;
    const auto pairs = reader.Elements(*array);
    // Tested before any pair is read. At the limit of 10,000, looking for duplicates already takes
    // up to 0 + 1 + ... + 9,999 = 49,995,000 key comparisons.
    GraphReader::Require(pairs.size() <= kMaxSize, "a smaller dictionary");
    for (const StreamValue& item : pairs) {
      const StreamObject& pair = reader.Instance(item, "System.Collections.Generic.KeyValuePair");
      Key key{};
      ReadStreamMember(reader, pair, "key", key);
      // Must come before map[key], which would find the earlier entry and let the second value
      // overwrite it.
      GraphReader::Require(!map.Contains(key), "distinct keys");
      ReadStreamMember(reader, pair, "value", map[key]);
    }
  }
};

template <StoredClass T>
Bytes WriteObjectStream(const T& root) {
  GraphWriter writer;
  return writer.Print(StreamCodec<T>::Write(writer, root));
}

// Null when the stream's root is of another class. Throws StreamError when the stream is malformed.
template <StoredClass T>
std::unique_ptr<T> ReadObjectStream(ByteView bytes) {
  GraphReader reader(bytes);
  // Tested here because the codec would throw for another class, where the caller is to get null.
  if (!reader.IsInstance(reader.Root(), T::kStoredName.name)) return nullptr;
  auto root = std::make_unique<T>();
  StreamCodec<T>::Read(reader, reader.Root(), *root);
  return root;
}

}  // namespace orvane
