/*
 * Judges by the driver's name; before SDL's video starts it is null, giving false.
 */
#include "host/draw/Display.h"

#include <SDL.h>

#include <string_view>

namespace orvane {

bool IsRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

}  // namespace orvane
