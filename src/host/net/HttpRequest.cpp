/*
 * Builds requests and percent-encodes what goes into them. Both kinds of POST start from a GET and
 * gain a body and its content type, so defaults are set in one place. Form fields are escaped
 * before they are joined.
 */
#include "host/net/HttpRequest.h"

#include <fmt/core.h>

namespace orvane {
namespace {

HttpRequest Post(std::string url, const char* contentType, std::string body, float timeoutSeconds) {
  HttpRequest request = HttpRequest::Get(std::move(url), timeoutSeconds);
  request.body = std::move(body);
  request.headers.emplace_back("Content-Type", contentType);
  return request;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url, float timeoutSeconds) {
  return {.url = std::move(url), .timeoutSeconds = timeoutSeconds};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json, float timeoutSeconds) {
  return Post(std::move(url), "application/json", std::move(json), timeoutSeconds);
}

HttpRequest HttpRequest::PostForm(std::string url, const Pairs& fields, float timeoutSeconds) {
  std::string body;
  for (const auto& [name, value] : fields) {
    // Once a field is in, the body holds at least "=", so an empty body marks the first field. {"a
    // b", "1"} and {"c", "x&y"} give "a%20b=1&c=x%26y".
    body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(name), Escape(value));
  }
  return Post(std::move(url), "application/x-www-form-urlencoded", std::move(body), timeoutSeconds);
}

std::string HttpRequest::Escape(std::string_view value) {
  // Dots are encoded only when they are the whole value: ".." becomes "%2E%2E", while "a.b" stays
  // as it is.
  const bool isDotSegment = value == "." || value == "..";
  std::string escaped;
  // Unsigned, so that a byte above 127 formats as two hex digits and not as a negative number.
  for (const unsigned char c : value) {
    const bool isPlain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                         c == '-' || c == '_' || c == '~' || (c == '.' && !isDotSegment);
    escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

const char* HttpResponse::ResultName() const {
  return IsSuccess() ? "Success" : result == Result::ProtocolError ? "ProtocolError" : "ConnectionError";
}

}  // namespace orvane
