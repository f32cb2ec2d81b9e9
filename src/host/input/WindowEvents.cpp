/*
 * Translates between SDL and the host's input. Poll drains SDL's queue into one value, with input
 * kept in order of arrival, while focus and visibility keep just their latest state. Pointer
 * positions go from window coordinates to the picture and are then flipped to screen points;
 * SetTypingArea takes the opposite path.
 */
#include "host/input/WindowEvents.h"

#include <SDL.h>

#include "host/draw/Window.h"
#include "host/engine/Screen.h"

namespace orvane {
namespace {

// Its own inverse, so it serves both directions: on a screen 1600 high, y 100 becomes 1500 and
// 1500 becomes 100.
Vec2 FlipY(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

void AddKey(const SDL_KeyboardEvent& key, std::vector<InputEvent>& input) {
  // Keypad Enter takes the name of Return, so the game has one key to check.
  const SDL_Keycode code = key.keysym.sym == SDLK_KP_ENTER ? SDLK_RETURN : key.keysym.sym;
  // Ctrl+V becomes typed text instead of a key, cut at the first line break. Without a break, the
  // search returns npos and the whole text is kept.
  if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    const std::string_view text = clipboard.get();
    input.push_back(
        {.kind = InputEvent::Kind::Text, .text = std::string(text.substr(0, text.find_first_of("\r\n")))});
  } else if (!key.repeat || code == SDLK_BACKSPACE) {
    // Holding a key down gives one event, except for Backspace, which repeats to go on deleting.
    input.push_back({.kind = InputEvent::Kind::Key, .text = SDL_GetKeyName(code)});
  }
}

}  // namespace

WindowEvents WindowEvents::Poll(const Window& window) {
  using enum InputEvent::Kind;
  WindowEvents events;
  const auto addPointer = [&](InputEvent::Kind kind, int x, int y) {
    events.input.push_back({.kind = kind, .position = FlipY(window.ToPicture(Vec2(x, y)))});
  };
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: events.isClosing = true; break;
      case SDL_APP_LOWMEMORY: events.isLowOnMemory = true; break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focus = true;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focus = false;
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_HIDDEN)
          events.isHidden = true;
        if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
          events.isHidden = false;
        break;
      case SDL_MOUSEMOTION: addPointer(PointerMove, event.motion.x, event.motion.y); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        addPointer(event.type == SDL_MOUSEBUTTONDOWN ? PointerDown : PointerUp, event.button.x,
                   event.button.y);
        break;
      case SDL_MOUSEWHEEL: events.input.push_back({.kind = Wheel, .notches = event.wheel.preciseY}); break;
      case SDL_KEYDOWN: AddKey(event.key, events.input); break;
      case SDL_TEXTINPUT: events.input.push_back({.kind = Text, .text = event.text.text}); break;
      case SDL_TEXTEDITING: events.input.push_back({.kind = Composition, .text = event.edit.text}); break;
      default: break;
    }
  }
  return events;
}

void WindowEvents::SetTypingArea(const Window& window, const std::optional<Rect>& area) {
  if (!area) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
  const glm::ivec2 bottomLeft = window.FromPicture(FlipY(area->min)),
                   topRight = window.FromPicture(FlipY(area->max));
  // Window y grows downwards, so the upper corner supplies the top. Corners at (100, 500) and
  // (300, 460) give a box at (100, 460), 200 wide and 40 high.
  const SDL_Rect rect{bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
  SDL_SetTextInputRect(&rect);
}

std::optional<std::string> WindowEvents::KeyName(const std::string& typed) {
  const SDL_Keycode code = SDL_GetKeyFromName(typed.c_str());
  if (code == SDLK_UNKNOWN) return std::nullopt;
  // The trip through the key code yields SDL's own spelling, so "escape" becomes "Escape".
  return SDL_GetKeyName(code);
}

}  // namespace orvane
