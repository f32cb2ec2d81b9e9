/*
 * Runs HTTP and built-in file requests on one libcurl multi handle, without a thread of its own.
 * Exchange is a coroutine that holds a Transfer, wakes once a frame, calls Poll and passes on the
 * bytes that came in. Poll drives all transfers together and marks the finished ones through the
 * pointer stored in each handle. An outcome, set by libcurl, by a stall or by a failed setup, ends
 * the loop, and TakeResponse turns it into the reply.
 */
#include "host/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "host/core/Time.h"
#include "host/tasks/Waits.h"

namespace orvane {
namespace {

constexpr int kFrameMilliseconds = 16;
constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferSize = 512 << 10;

// A built-in address as a file address; any other as it is.
std::string Resolve(std::string_view url) {
  if (!url.starts_with(HttpRequest::kBuiltInScheme)) return std::string(url);
  std::string_view path = url.substr(HttpRequest::kBuiltInScheme.size());
  // A file has no query, so that part is dropped; without a '?' the whole path stays.
  path = path.substr(0, path.find('?'));
  std::string address = "file://";
  for (; !path.empty(); path.remove_prefix(1)) {
    // The percent sign of these three escapes is kept, so they are not escaped twice. In "a%2Bb"
    // it is copied as it is, and the "2" and "B" follow through Escape.
    const bool isEscape = path.starts_with("%2B") || path.starts_with("%23") || path.starts_with("%3F");
    const bool isKept = isEscape || path.front() == '/' || path.front() == '.';
    address += isKept ? std::string(1, path.front()) : HttpRequest::Escape(path.substr(0, 1));
  }
  return address;
}

bool IsLoopback(const curl_sockaddr& address) {
  if (address.family == AF_INET) {
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address.addr);
    return ntohl(ipv4.sin_addr.s_addr) >> 24 == 127;
  }
  if (address.family == AF_INET6) {
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address.addr);
    return IN6_IS_ADDR_LOOPBACK(&ipv6.sin6_addr);
  }
  return false;
}

// Plain http is only ever allowed to a server on this machine (the loopback test setting), so neither it nor
// a redirect from it connects anywhere else.
curl_socket_t OpenLoopbackSocket(void*, curlsocktype, curl_sockaddr* address) {
  // This sees the resolved address, so a host name that leads to another machine is refused too.
  if (!IsLoopback(*address)) return CURL_SOCKET_BAD;
  return socket(address->family, address->socktype, address->protocol);
}

}  // namespace

// One request, for as long as its task lives.
class Http::Transfer {
 public:
  Transfer(CURLM* multi, const HttpRequest& request)
      : m_Multi(multi), m_Easy(curl_easy_init()), m_MaxBodySize(request.maxBodySize) {
    // Lets Poll find this object from its handle, so a transfer must stay at one address while it
    // runs.
    curl_easy_setopt(m_Easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(m_Easy, CURLOPT_URL, Resolve(request.url).c_str());
    curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // 0 would mean no limit at all.
    const long timeout =
        request.timeoutSeconds > 0 ? std::max(1L, std::lround(request.timeoutSeconds * 1000)) : 0;
    // 2.5 seconds gives 2500 ms and 0.0002 is raised to 1 ms; zero or less sets no limit.
    curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name lookup that is stuck.
    curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(m_Easy, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
    if (request.resumeFrom > 0)
      curl_easy_setopt(m_Easy, CURLOPT_RESUME_FROM_LARGE, curl_off_t{request.resumeFrom});
    // Headers and bodies may be confidential, so only plain downloads follow a redirection.
    curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, long{!request.body && request.headers.empty()});
    curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_Easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https:") ? "https" : "http,https");
    if (request.url.starts_with("http:"))
      curl_easy_setopt(m_Easy, CURLOPT_OPENSOCKETFUNCTION, &OpenLoopbackSocket);

    if (request.body) {
      // The size must come before the copy, which otherwise stops at the first zero byte.
      curl_easy_setopt(m_Easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
      curl_easy_setopt(m_Easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
    }
    for (const auto& [name, value] : request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // A line break would start another header. The outcome set here keeps the request from being
      // started below.
      if (line.find_first_of("\r\n") != std::string::npos) m_Outcome = CURLE_BAD_FUNCTION_ARGUMENT;
      m_Headers = curl_slist_append(m_Headers, line.c_str());
    }
    curl_easy_setopt(m_Easy, CURLOPT_HTTPHEADER, m_Headers);

    if (request.url.empty()) m_Outcome = CURLE_URL_MALFORMAT;
    if (!m_Outcome && curl_multi_add_handle(m_Multi, m_Easy) != CURLM_OK) m_Outcome = CURLE_FAILED_INIT;
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // The handle leaves the multi handle before it is freed, and the header list goes last because
    // libcurl does not copy it. Destroying an unfinished task thus also withdraws its request.
    curl_multi_remove_handle(m_Multi, m_Easy);
    curl_easy_cleanup(m_Easy);
    curl_slist_free_all(m_Headers);
  }

  bool IsOver() const { return m_Outcome.has_value(); }
  void End(CURLcode outcome) { m_Outcome = outcome; }
  void Stall() {
    // Tells a stall from libcurl's own timeout, which has the same code.
    m_HasStalled = true;
    End(CURLE_OPERATION_TIMEDOUT);
  }
  std::int64_t ReceivedSize() const { return std::ssize(m_Body); }
  // The view lasts until more data arrives, as appending may move the body.
  std::string_view BodyFrom(std::int64_t offset) const { return std::string_view(m_Body).substr(offset); }
  int Status() const {
    long status = 0;
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  // Call it once, when the transfer is over, since it moves the body out. Failures other than an
  // overlong reply keep the part received.
  HttpResponse TakeResponse() {
    if (m_Outcome == CURLE_WRITE_ERROR) return {.error = "The reply is too long", .isTooLong = true};
    long status = 0;  // Stays 0 for a file.
    curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
    if (m_Outcome == CURLE_OPERATION_TIMEDOUT && m_HasStalled)
      return {.status = static_cast<int>(status), .body = std::move(m_Body), .error = "The reply stalled"};
    if (m_Outcome != CURLE_OK)
      return {.status = static_cast<int>(status),
              .body = std::move(m_Body),
              .error = curl_easy_strerror(*m_Outcome)};
    // A redirect that was not followed counts as refused, while the 0 of a file counts as success.
    const bool isRefused = status >= 300;
    return {.result = isRefused ? HttpResponse::Result::ProtocolError : HttpResponse::Result::Success,
            .status = static_cast<int>(status),
            .body = std::move(m_Body),
            .error = isRefused ? fmt::format("HTTP status {}", status) : ""};
  }

 private:
  static size_t Receive(char* data, size_t, size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes libcurl end with CURLE_WRITE_ERROR. With a limit of
    // 100 and 60 held, a chunk of 40 fits, but one of 41 is dropped whole.
    if (transfer.ReceivedSize() + static_cast<std::int64_t>(size) > transfer.m_MaxBodySize) return 0;
    transfer.m_Body.append(data, size);
    return size;
  }

  CURLM* m_Multi;
  CURL* m_Easy;
  curl_slist* m_Headers = nullptr;
  std::int64_t m_MaxBodySize;
  std::string m_Body;
  // Empty while the request runs.
  std::optional<CURLcode> m_Outcome;
  bool m_HasStalled = false;
};

Http::Http(bool pacesFrames) : m_Multi(curl_multi_init()), m_PacesFrames(pacesFrames) {}

Http::~Http() {
  Retire();
  curl_multi_cleanup(m_Multi);
}

// The request is taken by value because the coroutine goes on using it after the caller's argument
// may be gone.
Task<HttpResponse> Http::Exchange(HttpRequest request) {
  using SteadyClock = std::chrono::steady_clock;
  Transfer transfer(m_Multi, request);
  std::int64_t reported = 0;
  auto lastArrival = SteadyClock::now();
  const auto stallLimit = std::chrono::duration<float>(request.stallSeconds);
  // Each stall's length of the reply must bring the floor's worth of bytes.
  auto windowStart = lastArrival;
  std::int64_t windowBytes = 0;
  // A floor of 1000 bytes a second over 10 seconds asks for 10000 bytes in each window.
  const auto floorBytes =
      static_cast<std::int64_t>(std::ceil(request.floorBytesPerSecond * request.stallSeconds));
  do {
    co_await NextFrame();
    Poll();
    const auto now = SteadyClock::now();
    // If 30 bytes were reported and 50 are now held, onData gets the last 20 and onProgress gets
    // 50.
    if (const std::int64_t before = std::exchange(reported, transfer.ReceivedSize()); before != reported) {
      lastArrival = now;
      request.onData(transfer.Status(), transfer.BodyFrom(before));
      request.onProgress(reported);
    }
    // In a do-while loop, continue goes to the condition, so a finished transfer leaves here.
    if (request.stallSeconds <= 0 || transfer.IsOver()) continue;
    // The first test catches silence, the second a trickle: bytes that keep coming reset
    // lastArrival but may still miss the floor.
    if (now - lastArrival > stallLimit) transfer.Stall();
    if (now - windowStart >= stallLimit) {
      if (reported - windowBytes < floorBytes) transfer.Stall();
      windowStart = now;
      windowBytes = reported;
    }
  } while (!transfer.IsOver());
  co_return transfer.TakeResponse();
}

void Http::Poll() {
  // Each waiting Exchange calls this, but only the first call in a frame does the work.
  if (std::exchange(m_PolledFrame, Time::FrameCount()) == Time::FrameCount()) return;
  int running = 0;
  curl_multi_perform(m_Multi, &running);
  // Frames that no display paces could rush past a reply, so this waits up to 16 ms for traffic
  // and returns sooner if some comes.
  if (m_PacesFrames && running > 0) curl_multi_poll(m_Multi, nullptr, 0, kFrameMilliseconds, nullptr);
  for (int left = 0; const CURLMsg* message = curl_multi_info_read(m_Multi, &left);) {
    char* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) reinterpret_cast<Transfer*>(transfer)->End(message->data.result);
  }
}

}  // namespace orvane
