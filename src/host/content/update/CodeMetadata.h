#pragma once

#include <span>
#include <string_view>

namespace orvane {

// Supplementary metadata for code that was compiled ahead of time. A native build has no such code.
class CodeMetadata {
 public:
  enum class Mode { Consistent, SuperSet };
  enum class Result { Ok, UnknownAssembly };

  // The addresses of the assemblies that take it.
  static std::span<const std::string_view> AssemblyNames() { return {}; }
  static Result Load(std::string_view /*bytes*/, Mode) { return Result::UnknownAssembly; }
};

}  // namespace orvane
