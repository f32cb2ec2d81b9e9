/*
 * Tests the parts that decide where a file is fetched from: the manifest's version list, the
 * addresses built from it, and the request that asks a server for that list. A listed name leads
 * to a remote address with its version, any other to the built-in folder. The request is tested
 * against a loopback server with good and bad replies.
 */
#include "host/device/Files.h"
#include "host/net/Http.h"
#include "host/scene/Scene.h"
#include "startup/remote/RemoteServices.h"
#include "startup/remote/StringUtility.h"
#include "startup/states/PrepareStates.h"
#include "support/LoopbackServer.h"
#include "support/StartScreenTest.h"

namespace orvane {
namespace {

using RemoteTest = StartScreenTest;

TEST(DynResManifestTest, TheHighestVersionOfANameWinsAndANameIsAddedOnce) {
  DynResManifest manifest;
  manifest.AddResInfo({.name = "gone"});
  // The reset drops `gone` and, unlike `AddResInfo`, accepts a name more than once. Of the two
  // entries with version 3 the earlier one wins.
  manifest.ResetResInfos({{1, "", "a", {}}, {3, "first", "a", {}}, {2, "", "a", {}}, {3, "second", "a", {}}});
  manifest.AddResInfo({.version = 4, .name = "b"});
  EXPECT_THROW(manifest.AddResInfo({.version = 9, .name = "a"}), std::invalid_argument);

  EXPECT_EQ(manifest.GetDynResInfoByName("a")->md5, "first");
  EXPECT_EQ(manifest.GetDynResInfoByName("gone"), nullptr);
  // 1 + 3 + 2 + 3 from the reset and 4 for `b`; the refused entry's 9 is not counted.
  EXPECT_EQ(manifest.GetResInfoTotalVersion(), 13);
  EXPECT_THAT(manifest.GetAllResNames(), testing::ElementsAre("a", "a", "a", "a", "b"));
}

TEST_F(RemoteTest, ListedFilesHaveVersionedAddressesAndOthersAreBuiltIn) {
  const auto manifest = std::make_shared<DynResManifest>();
  RemoteServices services("http://main", "http://spare", manifest, {});
  const std::pair<std::string, std::string> cases[] = {{"x.bundle", "/x_12.bundle"},
                                                       {"plain", "/plain_12"},
                                                       {"a.b.c", "/a.b_12.c"},
                                                       {"folder/y.png", "/y_12.png"}};
  for (const auto& [name, path] : cases) {
    const std::string local = "jar:file://" + Package::BuiltInFolder("DefaultPackage") + "/" + name;
    // Asked before the name is listed. The services share the manifest, so the entry added next
    // changes the answer without building them anew.
    EXPECT_EQ(services.GetRemoteMainURL(name), StringUtility::ConvertToWWWPath(local));
    manifest->AddResInfo({.version = 12, .name = name});
    EXPECT_EQ(services.GetRemoteMainURL(name), "http://main" + path);
    EXPECT_EQ(services.GetRemoteFallbackURL(name), "http://spare" + path);
  }
  // With no manifest at all, a name counts as unlisted.
  EXPECT_THAT(RemoteServices("", "", nullptr, {}).GetRemoteFallbackURL("x.bundle"),
              testing::StartsWith("jar:file:///"));
}

TEST_F(RemoteTest, ABuiltInAddressReadsItsFileWhateverTheFolderIsCalled) {
  EXPECT_EQ(StringUtility::ConvertToWWWPath("jar:file:///a+b#c?"), "jar:file:///a%2Bb%23c%3F");
  // The folder name holds a literal `%20`, which must not turn into a space on the way back to a
  // path.
  const std::string path = saves / "my c++ #1? 50%20 游戏/file";
  Files::WriteText(path, "found");
  EXPECT_EQ(Await(Http::Send(HttpRequest::Get(StringUtility::ConvertToWWWPath(path) + "?123"))).body,
            "found");
}

TEST_F(RemoteTest, TheResourceInfoRequestNeverFailsItsCallerNorLogsItsKey) {
  LoopbackServer server;
  Restart({.settings = {{"resUrl", server.Url()}, {"kestokey", "s3cret"}}});
  StateRequestResInfo state;
  state.OnInit(*Scene::Get().Root().GetInChildren<DynRes>());
  // Each call replaces the reply on the same path and waits for the request to end.
  const auto ask = [&](LoopbackServer::Reply reply) {
    server.On("/kestogame/orvane/VornAPP/1.0.0/bin/DefaultPackage", std::move(reply));
    return Await(state.GetResInfoRequest("42"));
  };

  const auto data = ask(
      {R"({"code": 0, "data": {"resInfos": [{"version": 2, "name": "a", "extraInfo": {"required": true}}]}})"});
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->resInfos.at(0).extraInfo.required);
  EXPECT_EQ(server.Requests().at(0).body,
            R"({"kestokey":"s3cret","manifestVersion":0,"debug":false,"userId":"42"})");

  EXPECT_FALSE(ask({.status = 500}));
  // An error code, a missing `data` and a body that is not JSON each have to give an empty result,
  // not an exception.
  for (const char* body : {R"({"code": 7, "data": {}})", R"({"code": 0})", "<html>"})
    EXPECT_FALSE(ask({body})) << body;
  // Checked last, so it covers what the failed requests logged too.
  EXPECT_FALSE(Logged("s3cret"));
}

}  // namespace
}  // namespace orvane
