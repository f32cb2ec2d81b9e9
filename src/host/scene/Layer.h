#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// A layer's name, interned so that comparing two is cheap. Objects start on "Default".
class Layer {
 public:
  Layer() = default;
  Layer(std::string_view name);
  Layer(const char* name) : Layer(std::string_view(name)) {}

  const std::string& Name() const;
  bool operator==(const Layer&) const = default;

 private:
  uint32_t m_Index = 0;
};

}  // namespace orvane
