/*
 * Serves canned replies from an HTTP server on a thread of its own. A request is recorded first,
 * then matched by path, and its body goes out either whole or through a provider that slows it or
 * cuts it short. One mutex guards the replies, the records and the ending flag, which the test's
 * thread and the server's threads share.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace orvane {

struct LoopbackServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Recorded before any waiting, so a test can see a request whose reply hangs. The target keeps
    // the query, while the lookup below goes by the path without it.
    requests.push_back({request.target, request.body, {request.headers.begin(), request.headers.end()}});
    const Reply reply = replies.contains(request.path) ? replies.at(request.path) : Reply{.status = 404};
    // The wait gives up the mutex while it sleeps, so other requests and On() still get through.
    if (reply.hangs) ending.wait(lock, [this] { return isEnding; });
    // The server library serves a range of any body; it only needs to be told so.
    response.status = reply.status == 200 && !request.ranges.empty() ? 206 : reply.status;
    // The count is kept per path and goes on when On() replaces the reply. With breaksOffTimes at
    // 2, the requests that find 0 and 1 break off and the third is served whole.
    const bool breaksOff = reply.breaksOff || brokenReplies[request.path]++ < reply.breaksOffTimes;
    if (breaksOff || reply.millisecondsPerByte > 0 || reply.breaksOffAfter > 0) {
      // Ranges are served from the offset that the server gives.
      response.set_content_provider(
          reply.body.size(), "application/octet-stream",
          [this, reply, breaksOff](size_t offset, size_t length, httplib::DataSink& sink) {
            // Called after Serve has returned and released the mutex. That is why the reply is
            // captured by value, and why EndsWithin can take the lock.
            return Provide(reply, breaksOff, offset, length, sink);
          });
    } else {
      response.set_content(reply.body, "application/octet-stream");
    }
    if (!reply.location.empty()) response.set_header("Location", reply.location);
  }

  // Writes the body from `offset` on, slowly or broken off as the reply says; false when the connection is to
  // end before the range is whole.
  bool Provide(const Reply& reply, bool breaksOff, size_t offset, size_t length, httplib::DataSink& sink) {
    const std::string& body = reply.body;
    const int pause = reply.millisecondsPerByte;
    // A body of 100 bytes stops at 50. A range that starts at 70 is already beyond that and gets
    // nothing.
    size_t end = breaksOff ? std::max(offset, body.size() / 2) : offset + length;
    // Counted from the offset, so a client that resumes gets further each time: 25 bytes with a
    // limit of 10 arrive as 0-10, 10-20 and 20-25, and the last of these is whole.
    if (reply.breaksOffAfter > 0 && offset + reply.breaksOffAfter < end) end = offset + reply.breaksOffAfter;
    for (size_t at = offset; at < end; at += pause > 0 ? 1 : end - at) {
      if (pause > 0 && EndsWithin(pause)) return false;
      if (!sink.write(body.data() + at, pause > 0 ? 1 : end - at)) return false;
    }
    // False makes the library drop the connection, which the client sees as a body shorter than
    // announced.
    return end == offset + length;
  }

  // Waits so long, or less if the server ends meanwhile; true if it does.
  bool EndsWithin(int milliseconds) {
    std::unique_lock lock(mutex);
    return ending.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return isEnding; });
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable ending;
  bool isEnding = false;
  std::map<std::string, Reply> replies;
  std::map<std::string, int> brokenReplies;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : m_State(std::make_unique<State>()) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    m_State->Serve(request, response);
  };
  // One request per connection, so a client has to connect anew for each.
  m_State->server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  // Binding before the thread starts means the port is known by the time Url() can be called.
  m_State->port = m_State->server.bind_to_any_port("127.0.0.1");
  m_State->thread = std::thread([this] { m_State->server.listen_after_bind(); });
  while (!m_State->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  {
    const std::lock_guard lock(m_State->mutex);
    // Set under the mutex, or a handler between its check and its sleep could miss the
    // notification.
    m_State->isEnding = true;
  }
  // Has to precede the join: the listening thread waits for its handlers, and a hanging one would
  // hold it for good.
  m_State->ending.notify_all();
  m_State->server.stop();
  m_State->thread.join();
}

std::string LoopbackServer::Url() const { return "http://127.0.0.1:" + std::to_string(m_State->port); }

void LoopbackServer::On(const std::string& path, Reply reply) {
  const std::lock_guard lock(m_State->mutex);
  m_State->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(m_State->mutex);
  return m_State->requests;
}

}  // namespace orvane
