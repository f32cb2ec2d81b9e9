#include "startup/remote/StringUtility.h"

#include <fmt/args.h>

#include <stdexcept>

#include "host/net/HttpRequest.h"

namespace orvane {

std::string StringUtility::Format(std::string_view format, const std::vector<std::string>& args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const std::string& arg : args) store.push_back(arg);
  return Fill(format, store);
}

std::string StringUtility::ConvertToWWWPath(std::string path) {
  if (!path.starts_with(HttpRequest::kBuiltInScheme)) path = Format("jar:file://{0}", path);
  std::string address;
  for (const char c : path) {
    const std::string_view character(&c, 1);
    address += c == '+' || c == '#' || c == '?' ? HttpRequest::Escape(character) : character;
  }
  return address;
}

std::string StringUtility::Fill(std::string_view format, fmt::format_args args) {
  if (format.empty()) throw std::invalid_argument("The format is empty");
  return fmt::vformat(format, args);
}

}  // namespace orvane
