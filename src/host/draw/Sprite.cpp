/*
 * Loads sprites as areas of shared atlas textures. Load needs only the atlas size, which comes
 * from the file's header, while the pixels wait in a callback until the texture is first drawn.
 * CheckPictures decodes the atlases ahead of that, as a start check.
 */
#include "host/draw/Sprite.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

#include "host/content/update/StartChecks.h"
#include "host/core/PerRun.h"
#include "host/draw/Texture.h"

namespace orvane {
namespace {

struct Atlas {
  std::shared_ptr<const Texture> texture;
  Vec2 size;
};

PerRun<std::map<std::string, Atlas>> s_Atlases;

Vec2 ReadPngSize(const AssetSource& source) {
  unsigned char header[24];
  if (!std::ifstream(source.path, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header)) {
    throw ContentError(fmt::format("cannot read the atlas of '{}'", source.address));
  }
  // PNG stores its sizes with the high byte first. Only the lower two bytes of each are read,
  // which covers up to 65535; bytes 4 and 0 make 1024.
  return Vec2(header[18] << 8 | header[19], header[22] << 8 | header[23]);
}

const Atlas& AtlasOf(const AssetSource& source) {
  Atlas& atlas = (*s_Atlases)[source.path];
  // The texture is set last and marks a finished entry, so if reading the size throws, the next
  // call tries again.
  if (!atlas.texture) {
    atlas.size = ReadPngSize(source);
    // The path is captured by value, since this runs long after `source` may be gone. Window
    // blends premultiplied colour, so the pixels are converted here.
    atlas.texture = std::make_shared<Texture>([path = source.path] {
      Bitmap pixels = Bitmap::LoadPng(path);
      pixels.Premultiply();
      return pixels;
    });
  }
  return atlas;
}

// Pictures are decoded when first drawn, which is too late to refuse an update.
void CheckPictures() {
  const Package& package = *Content::Get().MountedPackage();
  std::set<std::string> decoded;
  for (const std::string& address : package.AddressesOfType("sprite")) {
    const std::string& path = package.Find(address)->path;
    // Many sprites share an atlas, so each file is decoded once. The pixels are dropped; what
    // counts is that LoadPng throws for a bad file.
    if (decoded.insert(path).second) Bitmap::LoadPng(path);
  }
}

const bool kPicturesChecked = StartChecks::Add("the pictures", &CheckPictures);

}  // namespace

AssetRef<Sprite> Sprite::Load(const AssetSource& source) {
  source.ExpectType("sprite");
  const Atlas& atlas = AtlasOf(source);
  const Vec4 rect = source.details["rect"].As<Vec4>();
  // The rectangle counts from the atlas's top left, but uv.min is the bottom left, so v falls from
  // min to max. (64, 32, 16, 8) in a 128 by 128 atlas gives (0.5, 0.3125) to (0.625, 0.25).
  auto sprite = std::make_shared<Sprite>(Sprite{
      .address = source.address,
      .texture = atlas.texture,
      .uv = {Vec2(rect.x, rect.y + rect.w) / atlas.size, Vec2(rect.x + rect.z, rect.y) / atlas.size},
      .texel = 1.0f / atlas.size,
      .size = source.details["size"].As<Vec2>(),
  });
  if (const auto pivot = source.details.Find("pivot")) sprite->pivot = pivot->As<Vec2>();
  if (const auto border = source.details.Find("border")) sprite->border = border->As<Vec4>();
  return sprite;
}

void SpriteSet::DeclareFields(Fields& fields) {
  fields.Required("sprites", sprites);
  fields.Optional("characters", characters);
  fields.Optional("scale", scale);
  fields.Optional("spacing", spacing);
}

}  // namespace orvane
