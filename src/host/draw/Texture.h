#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// A picture in memory: RGBA, rows from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // Both throw std::runtime_error on failure.
  static Bitmap LoadPng(const std::string& path);
  void SavePng(const std::string& path) const;

  void Premultiply();
  bool operator==(const Bitmap&) const = default;
};

// A picture that can be drawn. It is only produced and uploaded when first drawn, so a run that never draws
// needs no graphics driver and no memory for it.
class Texture {
 public:
  // `produce` gives premultiplied pixels.
  explicit Texture(std::function<Bitmap()> produce) : m_Produce(std::move(produce)) {}

 private:
  friend class Window;
  struct Uploaded;

  std::function<Bitmap()> m_Produce;
  mutable std::weak_ptr<Uploaded> m_Uploaded;  // the window owns it
};

}  // namespace orvane
