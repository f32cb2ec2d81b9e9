#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Callback.h"

namespace orvane {

struct HttpRequest {
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  // Followed by the path of a file that came with the program, with '+', '#' and '?' percent-encoded.
  static constexpr std::string_view kBuiltInScheme = "jar:file://";

  static HttpRequest Get(std::string url, float timeoutSeconds = 0);
  static HttpRequest PostJson(std::string url, std::string json, float timeoutSeconds = 0);
  static HttpRequest PostForm(std::string url, const Pairs& fields, float timeoutSeconds = 0);

  // Percent-encodes a value so that it stays one segment of a path, or one field of a query or form.
  static std::string Escape(std::string_view value);

  std::string url;                  // http, https, file or the built-in scheme.
  std::optional<std::string> body;  // With a body the request is a POST.
  Pairs headers;
  float timeoutSeconds = 0;  // Real time for the whole exchange; 0 for no limit.
  float stallSeconds = 0;    // Real time without a byte of the reply that ends it; 0 for no limit.
  // With stallSeconds, a reply that stays below this speed for as long also ends, so that a trickle cannot
  // hold a request open without limit.
  std::int64_t floorBytesPerSecond = 0;
  // Asks for the body from this byte on. A server that cannot do that sends it whole, with status 200.
  std::int64_t resumeFrom = 0;
  std::int64_t maxBodySize = 4 << 20;  // A longer reply fails the request.
  Callback<std::int64_t> onProgress;   // Told the bytes of the body received so far, at most once a frame.
  // Told, at most once a frame, the status so far (0 for a file) and the bytes of the body since the last
  // call, so that they can be kept before the request ends.
  Callback<int, std::string_view> onData;
};

struct HttpResponse {
  enum class Result { Success, ConnectionError, ProtocolError };

  bool IsSuccess() const { return result == Result::Success; }
  const char* ResultName() const;

  Result result = Result::ConnectionError;
  int status = 0;          // Also of a reply that broke off.
  std::string body;        // Of a reply that broke off, what did arrive.
  std::string error;       // Holds nothing of the request, so it is safe to log.
  bool isTooLong = false;  // Past the request's maxBodySize.
};

}  // namespace orvane
