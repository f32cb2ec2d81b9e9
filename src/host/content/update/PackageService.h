#pragma once

#include "host/content/update/ContentPackage.h"

namespace orvane {

// Owns the run's content packages. Content loads its assets from the default one.
class PackageService {
 public:
  // A second call only warns.
  static void Initialize();

  // Throws std::logic_error before Initialize, and for a name that is taken.
  static ContentPackage& CreatePackage(const std::string& name);
  static ContentPackage* FindPackage(const std::string& name);

  // Set it before the package is initialised.
  static void SetDefaultPackage(ContentPackage& package);
  static ContentPackage* DefaultPackage();
};

}  // namespace orvane
