#pragma once

#include <memory>
#include <string_view>

#include "host/content/Package.h"

namespace orvane {

// What a version of the content must pass before the game starts on it. Each floor that reads content while
// the game starts adds a check of what it reads; a check loads from the mounted package and throws on a
// fault.
class StartChecks {
 public:
  using Check = void (*)();

  // For a static initialiser: `const bool kAdded = StartChecks::Add("the tables", &CheckTables);`
  static bool Add(std::string_view name, Check check);

  // Runs every check with `package` on trial in place of the mounted one, and leaves what is loaded as it
  // was. Throws ContentError that names the check which failed.
  static void Prove(std::shared_ptr<const Package> package);
};

}  // namespace orvane
