/*
 * Shows a message and one button in a plain SDL window, drawn straight onto the window's surface.
 * ShowErrorWindow starts video and the typeface, renders both texts once, sizes the window from
 * them and then handles events until IsDismissal accepts one. Whatever was opened is released in
 * reverse order, also when a later step fails.
 */
#include "host/text/ErrorWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "host/draw/Display.h"
#include "host/text/Font.h"

namespace orvane {
namespace {

constexpr int kTextSize = 22, kMargin = 28, kWrapWidth = 460;
constexpr int kButtonWidth = 120, kButtonHeight = 44;
constexpr SDL_Color kInk{74, 36, 16, 255}, kPaper{250, 240, 220, 255}, kButtonInk{255, 255, 255, 255};
constexpr Uint8 kButton[3] = {76, 160, 72};
constexpr const char* kButtonText = "确定";

// The function is part of the deleter's type, so the pointer needs no room for it.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

void Draw(SDL_Window* window, const SDL_Surface& text, const SDL_Surface& label, const SDL_Rect& button) {
  // Fetched anew for each drawing, because SDL invalidates the surface when the window changes
  // size.
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  if (!screen) return;
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, kPaper.r, kPaper.g, kPaper.b));
  SDL_Rect at{kMargin, kMargin, text.w, text.h};
  // SDL takes the source as non-const. It also writes the clipped rectangle back into `at`, which
  // is therefore set in full again for the label.
  SDL_BlitSurface(const_cast<SDL_Surface*>(&text), nullptr, screen, &at);
  SDL_FillRect(screen, &button, SDL_MapRGB(screen->format, kButton[0], kButton[1], kButton[2]));
  at = {button.x + (button.w - label.w) / 2, button.y + (button.h - label.h) / 2, label.w, label.h};
  SDL_BlitSurface(const_cast<SDL_Surface*>(&label), nullptr, screen, &at);
  SDL_UpdateWindowSurface(window);
}

bool IsDismissal(const SDL_Event& event, const SDL_Rect& button) {
  switch (event.type) {
    case SDL_QUIT: return true;
    case SDL_WINDOWEVENT: return event.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN: {
      const SDL_Keycode key = event.key.keysym.sym;
      return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
    }
    case SDL_MOUSEBUTTONUP: {
      // Acts on release, for any mouse button, wherever the press began.
      const SDL_Point point{event.button.x, event.button.y};
      return SDL_PointInRect(&point, &button);
    }
    default: return false;
  }
}

}  // namespace

bool ShowErrorWindow(const std::string& title, const std::string& text) {
  // Drops a video driver chosen through the hint, leaving the choice to the environment or SDL.
  // This has to come before the subsystem starts, which reads the hint.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  bool isShown = false;
  if (IsRealDisplay() && TTF_Init() == 0) {
    if (TTF_Font* font = TTF_OpenFontIndex(Font::kFile, kTextSize, Font::kSimplifiedChineseFace)) {
      const Surface body(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kInk, kWrapWidth));
      const Surface label(TTF_RenderUTF8_Blended(font, kButtonText, kButtonInk));
      if (body && label) {
        const int width = std::max(body->w, kButtonWidth) + 2 * kMargin;
        // A body of 300 by 100 gives a width of 356, a button at (118, 156) and a height of 228.
        const SDL_Rect button{(width - kButtonWidth) / 2, kMargin + body->h + kMargin, kButtonWidth,
                              kButtonHeight};
        const int height = button.y + button.h + kMargin;
        if (SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                                  SDL_WINDOWPOS_CENTERED, width, height, 0)) {
          isShown = true;
          Draw(window, *body, *label, button);
          for (SDL_Event event; SDL_WaitEvent(&event) && !IsDismissal(event, button);) {
            // Window events include exposure, after which the picture may be gone; nothing else
            // repaints it.
            if (event.type == SDL_WINDOWEVENT) Draw(window, *body, *label, button);
          }
          SDL_DestroyWindow(window);
        }
      }
      TTF_CloseFont(font);
    }
    TTF_Quit();
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return isShown;
}

}  // namespace orvane
