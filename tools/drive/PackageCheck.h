#pragma once

#include <string>

namespace orvane {

// Whether the game would take the package in `folder` as an update and start on it: the same checks as the
// loader's, on a headless game. Throws ContentError that says why not.
void CheckPackage(const std::string& folder);

}  // namespace orvane
