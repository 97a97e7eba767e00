#include "platform/sdl/game_keys.h"

namespace platform::sdl {

// Letters are taken by their place on the keyboard (W A S D stay where they are on any layout),
// signs by what they print.
const char* GameKey(const SDL_Keysym& k) {
  struct ByCode {
    SDL_Keycode code;
    const char* name;
  };
  static constexpr ByCode kCodes[] = {
      {SDLK_RETURN, "enter"},   {SDLK_KP_ENTER, "enter"}, {SDLK_ESCAPE, "escape"},
      {SDLK_AC_BACK, "escape"}, {SDLK_LEFT, "left"},      {SDLK_RIGHT, "right"},
      {SDLK_UP, "up"},          {SDLK_DOWN, "down"},      {SDLK_PLUS, "plus"},
      {SDLK_KP_PLUS, "plus"},   {SDLK_MINUS, "minus"},    {SDLK_KP_MINUS, "minus"},
      {SDLK_F1, "help"},        {SDLK_QUESTION, "help"},
  };
  struct ByPlace {
    SDL_Scancode place;
    const char* name;
  };
  static constexpr ByPlace kPlaces[] = {{SDL_SCANCODE_W, "up"},
                                        {SDL_SCANCODE_A, "left"},
                                        {SDL_SCANCODE_S, "down"},
                                        {SDL_SCANCODE_D, "right"}};
  const bool shift = (k.mod & KMOD_SHIFT) != 0;
  // On most keyboards + is Shift with =, and ? is Shift with /.
  if (k.sym == SDLK_EQUALS) return shift ? "plus" : "";
  if (k.sym == SDLK_SLASH) return shift ? "help" : "";
  for (const ByCode& c : kCodes) {
    if (k.sym == c.code) return c.name;
  }
  if (k.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return "";
  for (const ByPlace& p : kPlaces) {
    if (k.scancode == p.place) return p.name;
  }
  return "";
}

bool GameKeyRepeats(std::string_view name) {
  return name == "left" || name == "right" || name == "up" || name == "down" || name == "plus" ||
         name == "minus";
}

}  // namespace platform::sdl
