#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The text without any spelling of the secret: as itself, and with any of its characters escaped as JSON
// escapes them ("\/", "\u0041"), also when the escape is itself quoted again ("\\/"). For the replies and
// errors of a service, which may quote a token back in any of these.
std::string WithoutSecret(std::string text, std::string_view secret);

}  // namespace orvane
