/*
 * Loads and saves pictures through SDL surfaces, which free themselves on every path, and
 * premultiplies their colours for blending.
 */
#include "host/draw/Texture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace orvane {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

}  // namespace

Bitmap Bitmap::LoadPng(const std::string& path) {
  const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
  // Whatever the file's format, the pixels become four bytes in the order R, G, B, A. Rows then
  // have no padding, so pitch times height is the size that Bitmap expects.
  const Surface image(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                      SDL_FreeSurface);
  if (!image) throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", path, SDL_GetError()));
  const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
  return {image->w, image->h, {pixels, pixels + image->pitch * image->h}};
}

void Bitmap::SavePng(const std::string& path) const {
  // The surface borrows the bitmap's memory rather than copying it; saving only reads it, which
  // makes the const_cast acceptable.
  const Surface image(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                         height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
                      SDL_FreeSurface);
  if (!image || IMG_SavePNG(image.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", path, SDL_GetError()));
  }
}

void Bitmap::Premultiply() {
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    const int alpha = rgba[i + 3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest value: 101 at alpha 128 is 50.7 and becomes 51. A second
    // call would darken the picture again.
    for (std::size_t c = i; c < i + 3; ++c)
      rgba[c] = static_cast<std::uint8_t>((rgba[c] * alpha + 127) / 255);
  }
}

}  // namespace orvane
