/*
 * Finds the game's code for an SDL key by searching a table of runs, then falls back on the key's
 * place on the keyboard. The symbol comes first so that Latin layouts follow the letters they
 * type.
 */
#include "desktop/input/KeyCodes.h"

#include <array>

namespace desktop {
namespace {

/// Keys that SDL numbers in a row, as the game does.
struct KeyRun {
    SDL_Keycode first;
    unsigned firstCode;
    int count = 1;
};

// Keypad 0 stands apart because SDL numbers it after keypad 9. Several keys may share a code, as
// both shift keys share 16.
constexpr auto KEY_RUNS = std::to_array<KeyRun>({
    {SDLK_a, 65, 26},      {SDLK_0, 48, 10},        {SDLK_F1, 112, 12},    {SDLK_KP_0, 96},
    {SDLK_KP_1, 97, 9},    {SDLK_KP_MULTIPLY, 106}, {SDLK_KP_PLUS, 107},   {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110}, {SDLK_KP_DIVIDE, 111},   {SDLK_KP_ENTER, 13},   {SDLK_BACKSPACE, 8},
    {SDLK_TAB, 9},         {SDLK_RETURN, 13},       {SDLK_LSHIFT, 16},     {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},      {SDLK_RCTRL, 17},        {SDLK_LALT, 18},       {SDLK_RALT, 18},
    {SDLK_CAPSLOCK, 20},   {SDLK_ESCAPE, 27},       {SDLK_SPACE, 32},      {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},   {SDLK_END, 35},          {SDLK_HOME, 36},       {SDLK_LEFT, 37},
    {SDLK_UP, 38},         {SDLK_RIGHT, 39},        {SDLK_DOWN, 40},       {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},     {SDLK_SEMICOLON, 186},   {SDLK_EQUALS, 187},    {SDLK_PLUS, 187},
    {SDLK_COMMA, 188},     {SDLK_MINUS, 189},       {SDLK_PERIOD, 190},    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192}, {SDLK_LEFTBRACKET, 219}, {SDLK_BACKSLASH, 220}, {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
});

} // namespace

unsigned keyCodeOf(const SDL_Keysym& key) {
    for (const KeyRun& run : KEY_RUNS) {
        // The end of a run is exclusive. For F5 the run starts at F1 with 112, and the distance of
        // 4 gives 116.
        if (key.sym >= run.first && key.sym < run.first + run.count) {
            return run.firstCode + static_cast<unsigned>(key.sym - run.first);
        }
    }
    // On a layout of another alphabet, the letter keys count by their place.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return 'A' + static_cast<unsigned>(key.scancode - SDL_SCANCODE_A);
    }
    return 0;
}

} // namespace desktop
