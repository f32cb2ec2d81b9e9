/*
 * Sends requests to a server on the loopback address and checks what comes back, including limits,
 * redirects, resuming and cancelling. A test first tells the server how to answer a path, then
 * sends; the reply arrives as a task that completes while the driver runs frames. Network failures
 * are values in the response, not exceptions.
 */
#include "drive/ScratchFolder.h"
#include "host/device/Files.h"
#include "host/net/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace orvane {
namespace {

class HttpTest : public EngineTest {
 protected:
  // Takes the request by value, so callers can change theirs and send it again. The task must
  // still be open right after sending, even for a URL that is bound to fail.
  HttpResponse Fetch(HttpRequest request) {
    const Task<HttpResponse> task = Http::Send(std::move(request));
    EXPECT_FALSE(task.IsDone());
    driver.RunUntil([&] { return task.IsDone(); }, "the reply");
    return task.Result();
  }

  LoopbackServer server;
};

TEST_F(HttpTest, PostsAnEscapedForm) {
  server.On("/form", {"thanks"});
  EXPECT_EQ(Fetch(HttpRequest::PostForm(server.Url() + "/form", {{"a", "1&b=2"}, {"c", "é /"}})).body,
            "thanks");
  // Unescaped, "1&b=2" would add a field named b. The letter é becomes its two UTF-8 bytes, and a
  // space becomes %20 and not a plus sign.
  EXPECT_EQ(server.Requests().at(0).body, "a=1%26b%3D2&c=%C3%A9%20%2F");
}

TEST_F(HttpTest, DownloadsWithProgressUpToALimit) {
  const ScratchFolder folder;
  const std::string contents(1 << 20, 'x');
  Files::WriteText(folder / "file", contents);
  server.On("/file", {contents});
  server.On("/moved", {.status = 302, .location = "/file"});
  // The same megabyte comes once through a redirect and once from a file URL given directly.
  for (const std::string& url : {server.Url() + "/moved", "file://" + folder / "file"}) {
    std::int64_t received = 0;
    HttpRequest request = HttpRequest::Get(url);
    request.onProgress = Callback<std::int64_t>::Unowned([&](std::int64_t size) { received = size; });
    EXPECT_TRUE(Fetch(request).body == contents) << url;
    // The last progress report has to state the full size.
    EXPECT_EQ(received, std::ssize(contents));
    // One byte too few is enough to make the whole download fail.
    request.maxBodySize = std::ssize(contents) - 1;
    EXPECT_FALSE(Fetch(request).IsSuccess());
  }
}

TEST_F(HttpTest, EveryFailureIsAnAnswer) {
  server.On("/slow", {.hangs = true});
  // A file URL may be requested directly, but a redirect must not lead to one.
  server.On("/escape", {.status = 302, .location = "file:///etc/hostname"});
  // Plain http stays on loopback: 0.0.0.0 would reach this server all the same.
  server.On("/file", {"here"});
  std::string away = server.Url() + "/file";
  server.On("/away", {.status = 302, .location = away.replace(away.find("127.0.0.1"), 9, "0.0.0.0")});
  // Here the server did answer, which makes it a protocol error; the cases in the loop end without
  // an acceptable reply.
  EXPECT_EQ(Fetch(HttpRequest::Get(server.Url() + "/missing")).result, HttpResponse::Result::ProtocolError);
  for (const std::string& url : {std::string(), LoopbackServer::DeadUrl(), server.Url() + "/slow",
                                 server.Url() + "/escape", server.Url() + "/away", away}) {
    EXPECT_EQ(Fetch(HttpRequest::Get(url, 0.2f)).result, HttpResponse::Result::ConnectionError) << url;
  }
  // Less than a millisecond left is still a limit.
  EXPECT_FALSE(Fetch(HttpRequest::Get(server.Url() + "/slow", 0.0001f)).IsSuccess());
}

TEST_F(HttpTest, OnlyAStallOrATrickleEndsAReplyAndOneCanBeTakenUpWhereItBrokeOff) {
  // Ten bytes at 100 ms take a second in all, longer than the 0.4 allowed for a stall, but the
  // gaps between bytes stay well below it.
  server.On("/slow", {.body = "0123456789", .millisecondsPerByte = 100});
  server.On("/stuck", {.hangs = true});
  HttpRequest request = HttpRequest::Get(server.Url() + "/slow");
  request.stallSeconds = 0.4f;
  EXPECT_EQ(Fetch(request).body, "0123456789");

  // Skips the six bytes "012345"; status 206 marks the reply as partial.
  request.resumeFrom = 6;
  const HttpResponse rest = Fetch(request);
  EXPECT_EQ(rest.status, 206);
  EXPECT_EQ(rest.body, "6789");

  request.url = server.Url() + "/stuck";
  const HttpResponse stuck = Fetch(request);
  EXPECT_EQ(stuck.result, HttpResponse::Result::ConnectionError);
  EXPECT_EQ(stuck.error, "The reply stalled");

  // Never a stall, but below the floor for as long: what came is kept.
  server.On("/trickle", {.body = std::string(100, 't'), .millisecondsPerByte = 100});
  request = HttpRequest::Get(server.Url() + "/trickle");
  request.stallSeconds = 0.4f;
  // One byte per 100 ms is about 10 bytes a second, far under this floor. Cut off after roughly
  // 0.4 seconds, the body holds a few of its 100 bytes.
  request.floorBytesPerSecond = 100;
  const HttpResponse trickle = Fetch(request);
  EXPECT_EQ(trickle.error, "The reply stalled");
  EXPECT_THAT(trickle.body.size(), testing::AllOf(testing::Gt(0u), testing::Lt(20u)));
}

TEST_F(HttpTest, HeadersAreNeitherForgedNorRedirected) {
  server.On("/moved", {.status = 307, .location = "/elsewhere"});
  HttpRequest request = HttpRequest::Get(server.Url() + "/moved");
  // The token with a line break would smuggle in a second header, so that request is not sent at
  // all. The plain one reaches /moved but is not passed on to the new address, which leaves one
  // request in total.
  for (const char* token : {"a\r\nAdmin: yes", "secret"}) {
    request.headers = {{"token", token}};
    EXPECT_FALSE(Fetch(request).IsSuccess());
  }
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(HttpTest, FramesGoOnWhileAServerHangs) {
  server.On("/slow", {.hangs = true});
  server.On("/quick", {"here"});
  const auto cancelled = Http::Send(HttpRequest::Get(server.Url() + "/slow"));
  // Left hanging on purpose: neither this request nor the cancelled one may hold up the quick one.
  const auto abandoned = Http::Send(HttpRequest::Get(server.Url() + "/slow"));
  driver.RunFrames(5);
  cancelled.Cancel();
  EXPECT_EQ(Fetch(HttpRequest::Get(server.Url() + "/quick")).body, "here");
  // The other request's cancelling and the quick reply must not complete this one.
  EXPECT_FALSE(abandoned.IsDone());
}

}  // namespace
}  // namespace orvane
