#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/draw/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace orvane {

// A premultiplied colour. With alpha 0 it adds light, so glowing and covering sprites share one batch.
struct VertexColor {
  std::uint8_t r, g, b, a;
};

// Positions are pixels of the picture, from its top left.
struct Vertex {
  glm::vec2 position;
  VertexColor color;
  glm::vec2 uv;
};

struct PixelBox {
  int x, y, width, height;
  bool operator==(const PixelBox&) const = default;
};

// The desktop window and the picture drawn for it. The picture always has the logical size, and is scaled
// and letterboxed when presented. Quads that follow each other with one texture are sent as one batch.
class Window {
 public:
  enum class Kind { Visible, Offscreen };

  // Throws std::runtime_error when there is no display or no graphics driver. A visible window is never
  // drawn offscreen in its place, where it would run unseen, unless AllowUnseen was called.
  Window(const std::string& title, glm::ivec2 pictureSize, Kind kind);
  // For a benchmark that times the player's game on a machine without a display. SDL_VIDEODRIVER is no such
  // leave, as it may be set for other programs.
  static void AllowUnseen();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Clear();
  // Room for one quad's four corners, in order around it; valid until the next call. Null is plain colour.
  Vertex* AddQuad(const Texture* texture) {
    if (texture != m_Texture || m_QuadCount == kBatchQuads) Flush();
    m_Texture = texture;
    return &m_Vertices[4 * m_QuadCount++];
  }
  void SetClip(std::optional<PixelBox> clip);
  void Flush();
  void Present();
  void KeepDisplayAwake(bool awake);

  // Overwrites a part of a texture with premultiplied pixels.
  void Patch(const Texture& texture, glm::ivec2 at, const Bitmap& pixels);
  Bitmap Read(PixelBox box);

  // Between window coordinates and pixels of the picture, both from the top left.
  glm::vec2 ToPicture(glm::vec2 windowPoint) const;
  glm::vec2 FromPicture(glm::vec2 picturePoint) const;

  // For the benchmark's comparison with bare SDL.
  SDL_Renderer* Native() const { return m_Renderer; }
  // The batches sent so far.
  int64_t DrawCalls() const { return m_DrawCalls; }

 private:
  static constexpr int kBatchQuads = 2048;

  SDL_Texture* Upload(const Texture& texture);
  PixelBox Letterbox(glm::ivec2 available) const;
  PixelBox PictureInWindow() const;
  void Close();

  glm::ivec2 m_PictureSize;
  SDL_Window* m_Window = nullptr;
  SDL_Renderer* m_Renderer = nullptr;
  SDL_Texture* m_Picture = nullptr;
  std::vector<std::shared_ptr<Texture::Uploaded>> m_Uploads;

  const Texture* m_Texture = nullptr;
  std::vector<Vertex> m_Vertices;
  std::vector<int> m_Indices;
  int m_QuadCount = 0;
  int64_t m_DrawCalls = 0;
  std::optional<PixelBox> m_Clip;
};

}  // namespace orvane
