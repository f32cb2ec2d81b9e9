/*
 * Checks that stored objects come back from their byte streams with the same values, and that
 * broken streams end in an error or a sound result. `Values` turns an object into JSON with a
 * number for each repeated reference, so comparisons cover the sharing between objects as well as
 * their contents. The other tests damage the bytes directly, or parse them into a graph, inflate
 * it and print it again.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "fuzz/StreamCheck.h"
#include "host/core/TypeName.h"
#include "host/device/Files.h"

namespace orvane {
namespace {

using Json = nlohmann::json;

// Files of the format's standard serialiser, each with its values as JSON.
const std::string kSamples = "tests/data/streams/";
const std::string kCorpus = "tests/data/stream-corpus/";

// Gives an object's values in the samples' notation, where {"same": n} is the n-th object met again.
class Values {
 public:
  template <class T>
  Json Of(const T& value) {
    if constexpr (StoredClass<T>) {
      // Noted before the fields are visited, so numbers follow the order of first meeting: the
      // root is 0, the first stored object within it 1, and a reference back to the root gives
      // {"same": 0} instead of endless recursion.
      m_Seen.push_back(&value);
      Json object;
      T::DescribeFields([&](const char* name, auto field) { object[name] = Of(value.*field); });
      return object;
    } else if constexpr (std::is_same_v<T, DateTime>) {
      return {{"ticks", (value - DateTime()).count()}, {"kind", value.Bits() >> 62}};
    } else if constexpr (std::ranges::range<T> && !std::is_same_v<T, std::string>) {
      Json array = Json::array();
      for (const auto& item : value) array.push_back(Of(item));
      return array;
    } else {
      return value;
    }
  }

  template <class T>
  Json Of(const std::shared_ptr<T>& object) {
    if (!object) return nullptr;
    const auto earlier = std::ranges::find(m_Seen, object.get());
    return earlier == m_Seen.end() ? Of(*object) : Json{{"same", earlier - m_Seen.begin()}};
  }

  template <class Key, class Value>
  Json Of(const std::pair<Key, Value>& entry) {
    return Json::array({Of(entry.first), Of(entry.second)});
  }

  Json Of(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

 private:
  std::vector<const void*> m_Seen;
};

TEST(StoredFiles, TheSamplesValuesAndSharedJointsSurviveReadingAndWriting) {
  ForEachStoredRoot([]<class T>(std::type_identity<T>) {
    const std::string stem = kSamples + std::string(TypeName<T>());
    const Json expected = Json::parse(Files::ReadText(stem + ".json"));
    const auto read = ReadObjectStream<T>(Files::Read(stem + ".bytes"));
    ASSERT_TRUE(read) << stem;
    EXPECT_EQ(Values().Of(*read), expected) << stem;
    // Each comparison starts a new `Values`, because `m_Seen` would carry the numbering on from
    // one object to the next.
    EXPECT_EQ(Values().Of(*ReadObjectStream<T>(WriteObjectStream(*read))), expected) << stem;
    EXPECT_EQ(Values().Of(*ReadObjectStream<T>(WriteObjectStream(T()))), Values().Of(T())) << stem;
  });
  EXPECT_FALSE(ReadObjectStream<PlayerData>(Files::Read(kSamples + "LocalSignData.bytes")));
}

TEST(StoredFiles, DamagedFilesAreRefusedOrReadSoundly) {
  Bytes bytes = Files::Read(kSamples + "LocalWXShareData.bytes");
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Each proper prefix, from 0 bytes to all but the last, has to throw. The second XOR below
    // restores the byte, so one byte is damaged at a time and the next prefix is intact.
    EXPECT_THROW(ReadObjectStream<LocalWXShareData>(ByteView(bytes).first(i)), StreamError) << i;
    bytes[i] ^= 0xFF;
    EXPECT_TRUE(IsHandledSoundly(bytes)) << i;
    bytes[i] ^= 0xFF;
  }
  const std::vector<std::string> corpus = Files::List(kCorpus);
  // With an empty corpus the loop below would pass without checking anything.
  ASSERT_FALSE(corpus.empty());
  for (const std::string& name : corpus) EXPECT_TRUE(IsHandledSoundly(Files::Read(kCorpus + name))) << name;
}

TEST(StoredFiles, AShortFileCannotUnfoldIntoAHugeMap) {
  // A thousand references to one track, of a thousand references to one piece, of a thousand points.
  LevelPointsData map{.Paths = {{.Path = {{std::make_shared<SplinePoint>()}}}}};
  StreamGraph graph = ParseStream(WriteObjectStream(map));
  for (auto& [id, object] : graph.objects) {
    // Three nested lists of one entry become lists of 1000 equal references: 1000 * 1000 * 1000
    // points if each is followed, though the stream holds each object once.
    if (object.kind == StreamObject::Kind::Array && !object.values.empty())
      object.values.resize(1000, object.values[0]);
    if (!object.layout) continue;
    // A graph that was read has forgotten its libraries.
    auto layout = std::make_shared<StreamClass>(*object.layout);
    layout->type.kind = StreamTypeKind::SystemClass;
    for (StreamType& type : layout->memberTypes) {
      if (type.kind == StreamTypeKind::Class) type = {};
    }
    // The value after `_items` was 1 and becomes 1000, to agree with the stretched array.
    if (layout->memberNames[0] == "_items") object.values[1].bits *= 1000;
    object.layout = layout;
  }
  EXPECT_THAT([&] { ReadObjectStream<LevelPointsData>(PrintStream(graph)); },
              testing::ThrowsMessage<StreamError>(testing::HasSubstr("fewer references")));
}

}  // namespace
}  // namespace orvane
