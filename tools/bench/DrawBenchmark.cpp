/*
 * Compares the engine's sprite drawing with the same picture sent straight to SDL. Both sides draw
 * through the one window's renderer and take places and angles from PlaceOf and AngleAt, so their
 * quads match in any given frame. BareScene prepares its texture and indices once, and figures the
 * vertices anew for every drawing, as the sprites move.
 */
#include <SDL.h>

#include "bench/Benchmark.h"
#include "drive/Driver.h"
#include "host/draw/Camera.h"
#include "host/draw/SpriteRenderer.h"
#include "host/draw/Window.h"
#include "host/engine/Screen.h"

namespace orvane {
namespace {

constexpr int kSprites = 300;
constexpr int kRounds = 200;
constexpr const char* kSprite = "Ball_200";

// Depends on nothing but its arguments, so that both sides get the same place without sharing
// state. The factor 47 spreads the sprites out, and the frame moves each of them a little.
Vec2 PlaceOf(int sprite, int frame) {
  const float phase = static_cast<float>(sprite * 47 + frame);
  return Vec2(UnitVector(phase).x * 2.6f, UnitVector(phase * 0.37f).y * 6);
}

float AngleAt(int sprite, int frame) { return static_cast<float>(sprite * 11 + frame * 3); }

// The same quads as the engine's, handed to SDL in one call.
class BareScene {
 public:
  // Borrows both the renderer and the sprite: they must outlive this object.
  BareScene(SDL_Renderer* renderer, const Sprite& sprite) : m_Renderer(renderer), m_Sprite(sprite) {
    const Bitmap atlas = Bitmap::LoadPng(Content::Get().MountedPackage()->Find(sprite.address)->path);
    m_Texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlas.width,
                                  atlas.height);
    // The last argument is the length of a row in bytes, at four bytes a pixel.
    SDL_UpdateTexture(m_Texture, nullptr, atlas.rgba.data(), atlas.width * 4);
    SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_BLEND);
    for (int i = 0; i < kSprites; ++i) {
      // Two triangles share the diagonal from corner 0 to corner 2; sprite 1 gets 4, 5, 6 and 4,
      // 6, 7. The corners in Draw must keep going round the quad in this order.
      for (const int corner : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(4 * i + corner);
    }
  }

  void Draw(int frame) {
    const Affine view = Camera::Main().FieldView();
    const float height = Screen::Size().y;
    m_Vertices.clear();
    for (int i = 0; i < kSprites; ++i) {
      const Vec2 right = UnitVector(AngleAt(i, frame));
      const Affine placement{right, {-right.y, right.x}, view.Apply(PlaceOf(i, frame))};
      for (const Vec2& share : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Taking off a half puts the sprite's middle at its place, so it turns about its centre:
        // corner (0, 0) of a 2 by 2 sprite lies at (-1, -1).
        const Vec2 point = placement.Apply((share - 0.5f) * m_Sprite.size), uv = m_Sprite.UvAt(share);
        // SDL counts y downwards from the top, hence the flip by the screen's height.
        m_Vertices.push_back({{point.x, height - point.y}, {255, 255, 255, 255}, {uv.x, uv.y}});
      }
    }
    SDL_RenderClear(m_Renderer);
    SDL_RenderGeometry(m_Renderer, m_Texture, m_Vertices.data(), 4 * kSprites, m_Indices.data(),
                       6 * kSprites);
  }

 private:
  SDL_Renderer* m_Renderer;
  const Sprite& m_Sprite;
  SDL_Texture* m_Texture;  // Freed with the renderer.
  std::vector<SDL_Vertex> m_Vertices;
  std::vector<int> m_Indices;
};

// Moving and drawing 300 atlas sprites, over the time bare SDL needs for the same quads. Both sides read a
// pixel back, which waits until the picture is really drawn.
const Benchmark kDrawRatio("draw_ratio", [] {
  Driver driver({.launch = false});
  Engine& engine = driver.GetEngine();
  Window& window = engine.GetWindow();
  const auto sprite = Content::LoadNow<Sprite>(kSprite);
  std::vector<SceneObject*> objects;
  for (int i = 0; i < kSprites; ++i) {
    objects.push_back(SceneObject::Create("Sprite"));
    objects.back()->Add<SpriteRenderer>()->SetSprite(sprite);
  }
  BareScene bare(window.Native(), *sprite);

  // Shared by both sides. Ratio runs the engine's side first in each round, so that side counts up
  // and the bare side then draws the same frame.
  int frame = 0;
  return Benchmark::Ratio(
      [&] {
        ++frame;
        for (int i = 0; i < kSprites; ++i) {
          objects[i]->SetLocalPosition(PlaceOf(i, frame));
          objects[i]->SetLocalRotation(AngleAt(i, frame));
        }
        engine.Draw();
        window.Read({0, 0, 1, 1});
      },
      [&] {
        bare.Draw(frame);
        window.Read({0, 0, 1, 1});
      },
      kRounds);
});

}  // namespace
}  // namespace orvane
