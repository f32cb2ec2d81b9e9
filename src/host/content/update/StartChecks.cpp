/*
 * Gathers named checks in one list and runs them in the order they were added, within a content
 * trial of the package.
 */
#include "host/content/update/StartChecks.h"

#include <fmt/core.h>

#include <vector>

#include "host/content/Content.h"

namespace orvane {
namespace {

struct NamedCheck {
  std::string_view name;
  StartChecks::Check check;
};

// Filled by static initialisers, so not per run.
std::vector<NamedCheck>& All() {
  // Built on first use, so initialisers in other source files can add to it in whatever order they
  // run.
  static std::vector<NamedCheck> checks;
  return checks;
}

}  // namespace

bool StartChecks::Add(std::string_view name, Check check) {
  All().push_back({name, check});
  return true;
}

void StartChecks::Prove(std::shared_ptr<const Package> package) {
  Content::Get().Trial(std::move(package), [] {
    for (const auto& [name, check] : All()) {
      try {
        check();
      } catch (const std::exception& error) {
        // The first failure ends the loop, so later checks do not run.
        throw ContentError(fmt::format("{} cannot be loaded: {}", name, error.what()));
      }
    }
  });
}

}  // namespace orvane
