/*
 * Opens an SDL window and draws batches of quads into a picture of fixed size, which Present then
 * scales into the window. A frame runs from Clear, through quads and clips, to Present. Quads wait
 * in m_Vertices until Flush sends them in one call. Textures are uploaded when first needed and
 * held by the window, since they belong to its renderer.
 */
#include "host/draw/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>
#include <utility>

#include "host/core/Console.h"
#include "host/draw/Display.h"

namespace orvane {

struct Texture::Uploaded {
  SDL_Texture* texture;  // freed with the renderer
};

namespace {

// Flush hands the vertices to SDL by a cast, so the two layouts must agree.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

constexpr float kShareOfDisplay = 0.92f;  // leaves room for the title bar
bool g_IsUnseenAllowed = false;

std::runtime_error Failure(const char* what) {
  return std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

SDL_BlendMode PremultipliedBlend() {
  // The source colour already contains its alpha, so it is added as it is, over what the alpha
  // leaves of the background. Additive colours arrive with alpha 0 and so leave the background
  // whole, all within the same blend mode.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

glm::ivec2 FitToDisplay(glm::ivec2 size) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  // The 1 in the minimum below means the window is shrunk but not enlarged. A 1920 by 1080 picture
  // with 1600 by 900 usable comes out at about 1472 by 828.
  const glm::vec2 room = glm::vec2(usable.w, usable.h) * kShareOfDisplay / glm::vec2(size);
  return glm::vec2(size) * std::min({room.x, room.y, 1.0f});
}

SDL_Rect ToSdl(PixelBox box) { return {box.x, box.y, box.width, box.height}; }

}  // namespace

Window::Window(const std::string& title, glm::ivec2 pictureSize, Kind kind)
    : m_PictureSize(pictureSize), m_Vertices(4 * kBatchQuads) {
  const bool visible = kind == Kind::Visible;
  if (visible) {
    // Undoes the override that an earlier hidden window may have set. Hints for the video driver
    // have to be in place before the subsystem starts.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  } else {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, visible ? "0" : "1");
  // SDL's software renderer garbles large rotated quads, so OpenGL is asked for by name.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("open the display");
  if (visible && !IsRealDisplay() && !g_IsUnseenAllowed) {
    // Copied before the subsystem closes, as the name belongs to the driver.
    const std::string driver = SDL_GetCurrentVideoDriver();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(fmt::format(
        "No display could be opened (the video driver is {}): set DISPLAY or WAYLAND_DISPLAY to one{}",
        driver, SDL_getenv("SDL_VIDEODRIVER") ? ", and unset SDL_VIDEODRIVER" : ""));
  }

  // A hidden window can be tiny, because drawing goes to the picture, which keeps its full size.
  const glm::ivec2 size = visible ? FitToDisplay(pictureSize) : glm::ivec2(16);
  const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL);
  if (m_Window) m_Renderer = SDL_CreateRenderer(m_Window, -1, visible ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (m_Renderer) {
    m_Picture = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pictureSize.x,
                                  pictureSize.y);
  }
  if (!m_Picture) {
    // The message is taken before Close, whose SDL calls could replace the error. Close is called
    // by hand because a constructor that throws gets no destructor call.
    const std::runtime_error failure = Failure("open an OpenGL window");
    Close();
    throw failure;
  }
  SDL_SetRenderDrawBlendMode(m_Renderer, PremultipliedBlend());
  SDL_StopTextInput();

  for (int corner = 0; corner < 4 * kBatchQuads; corner += 4) {
    // Two triangles for each quad: 0, 1, 2 and 0, 2, 3, then 4, 5, 6 and 4, 6, 7. The pattern does
    // not change, so it is built once for the largest batch.
    for (const int offset : {0, 1, 2, 0, 2, 3}) m_Indices.push_back(corner + offset);
  }
}

// Has to be called before the window is made, as the constructor is what checks it.
void Window::AllowUnseen() { g_IsUnseenAllowed = true; }

Window::~Window() { Close(); }

void Window::Close() {
  if (m_Renderer) {
    SDL_SetRenderTarget(m_Renderer, nullptr);  // SDL leaks when it has to do this itself.
    SDL_DestroyRenderer(m_Renderer);
  }
  if (m_Window) SDL_DestroyWindow(m_Window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Clear() {
  // Present leaves the window itself as the target, so each frame has to begin here to draw into
  // the picture again.
  SDL_SetRenderTarget(m_Renderer, m_Picture);
  SetClip(std::nullopt);
  SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
  SDL_RenderClear(m_Renderer);
}

void Window::SetClip(std::optional<PixelBox> clip) {
  if (clip == m_Clip) return;
  // Waiting quads belong to the old clip and must go out before it changes. An unchanged clip
  // returns above and keeps the batch whole.
  Flush();
  m_Clip = clip;
  const SDL_Rect rect = ToSdl(clip.value_or(PixelBox{}));
  SDL_RenderSetClipRect(m_Renderer, clip ? &rect : nullptr);
}

void Window::Flush() {
  // The count is reset first, so a batch whose upload throws is not sent again.
  const int quads = std::exchange(m_QuadCount, 0);
  if (quads == 0) return;
  ++m_DrawCalls;
  SDL_RenderGeometry(m_Renderer, m_Texture ? Upload(*m_Texture) : nullptr,
                     reinterpret_cast<const SDL_Vertex*>(m_Vertices.data()), 4 * quads, m_Indices.data(),
                     6 * quads);
}

void Window::Present() {
  Flush();
  SDL_SetRenderTarget(m_Renderer, nullptr);
  // Covers the bars that the picture leaves free at the sides or at top and bottom.
  SDL_RenderClear(m_Renderer);
  glm::ivec2 output;
  // Measured in the renderer's pixels, which on a high-density display can outnumber the window
  // units used by PictureInWindow.
  SDL_GetRendererOutputSize(m_Renderer, &output.x, &output.y);
  const SDL_Rect box = ToSdl(Letterbox(output));
  SDL_RenderCopy(m_Renderer, m_Picture, nullptr, &box);
  SDL_RenderPresent(m_Renderer);
}

void Window::KeepDisplayAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

SDL_Texture* Window::Upload(const Texture& texture) {
  // The window's list holds the only lasting reference, so once that window is gone the lock fails
  // and the texture is produced again for the next one.
  if (const auto uploaded = texture.m_Uploaded.lock()) return uploaded->texture;
  Bitmap pixels;
  try {
    pixels = texture.m_Produce();
  } catch (const std::exception&) {
    // A picture that cannot be read is an error of the content, never of the run: the loader or the
    // error count hears of it, and the picture stays blank.
    Console::ReportUnhandled("drawing", std::current_exception());
    // One transparent pixel takes the picture's place and is stored like any upload, so the
    // failure is reported once and not at each draw.
    pixels = {1, 1, {0, 0, 0, 0}};
  }
  SDL_Texture* native = SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          pixels.width, pixels.height);
  if (!native) throw Failure("create a texture");
  SDL_UpdateTexture(native, nullptr, pixels.rgba.data(), pixels.width * 4);
  SDL_SetTextureBlendMode(native, PremultipliedBlend());
  texture.m_Uploaded = m_Uploads.emplace_back(std::make_shared<Texture::Uploaded>(native));
  return native;
}

void Window::Patch(const Texture& texture, glm::ivec2 at, const Bitmap& pixels) {
  const SDL_Rect rect{at.x, at.y, pixels.width, pixels.height};
  SDL_UpdateTexture(Upload(texture), &rect, pixels.rgba.data(), pixels.width * 4);
}

Bitmap Window::Read(PixelBox box) {
  // Waiting quads are drawn first so that they are in the result. SDL reads the current target,
  // which is the picture only between Clear and Present.
  Flush();
  Bitmap pixels{box.width, box.height, std::vector<std::uint8_t>(4 * box.width * box.height)};
  const SDL_Rect rect = ToSdl(box);
  if (SDL_RenderReadPixels(m_Renderer, &rect, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(), box.width * 4) !=
      0) {
    throw Failure("read the picture");
  }
  return pixels;
}

PixelBox Window::Letterbox(glm::ivec2 available) const {
  const glm::vec2 room = glm::vec2(available) / glm::vec2(m_PictureSize);
  // The smaller ratio fits the whole picture in. 1280 by 720 within 1600 by 1200 scales by 1.25 to
  // 1600 by 900, with 150 free above and below. The minimum of 1 keeps ToPicture from dividing by
  // zero.
  const glm::ivec2 size = glm::max(glm::round(glm::vec2(m_PictureSize) * std::min(room.x, room.y)), 1.0f);
  return {(available.x - size.x) / 2, (available.y - size.y) / 2, size.x, size.y};
}

PixelBox Window::PictureInWindow() const {
  glm::ivec2 size;
  SDL_GetWindowSize(m_Window, &size.x, &size.y);
  return Letterbox(size);
}

glm::vec2 Window::ToPicture(glm::vec2 windowPoint) const {
  const PixelBox box = PictureInWindow();
  // With that same box, the window point (800, 600) maps to (640, 360). Points on the bars are not
  // clamped and fall outside the picture. FromPicture is the inverse.
  return (windowPoint - glm::vec2(box.x, box.y)) * glm::vec2(m_PictureSize) /
         glm::vec2(box.width, box.height);
}

glm::vec2 Window::FromPicture(glm::vec2 picturePoint) const {
  const PixelBox box = PictureInWindow();
  return picturePoint * glm::vec2(box.width, box.height) / glm::vec2(m_PictureSize) + glm::vec2(box.x, box.y);
}

}  // namespace orvane

// Read by LeakSanitizer only. The graphics driver is unloaded, and so nameless, with its tables still
// allocated, and D-Bus keeps one for each process.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer chose the name.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\nleak:libdbus-1\n"; }
