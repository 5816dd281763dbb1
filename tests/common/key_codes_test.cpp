// The table from SDL key symbols to the game's key codes.
#include <SDL.h>
#include <gtest/gtest.h>

#include "common/KeyCodes.h"

namespace {

// The function keys run without a gap from 128 to 139, so F6 is 128 + 5. Both control keys share
// 154, so the game can't tell left from right by the code.
TEST(TranslateKeyTest, TableOfGameKeys) {
    struct Case {
        SDLKey symbol;
        std::int32_t code;
    } cases[] = {
        {SDLK_BACKSPACE, 8},  {SDLK_F1, 128},      {SDLK_F6, 133},    {SDLK_F12, 139},
        {SDLK_INSERT, 140},   {SDLK_HOME, 141},    {SDLK_PRINT, 142}, {SDLK_SCROLLOCK, 143},
        {SDLK_PAUSE, 144},    {SDLK_DELETE, 145},  {SDLK_END, 146},   {SDLK_PAGEUP, 147},
        {SDLK_PAGEDOWN, 148}, {SDLK_NUMLOCK, 149}, {SDLK_UP, 150},    {SDLK_DOWN, 151},
        {SDLK_LEFT, 152},     {SDLK_RIGHT, 153},   {SDLK_RCTRL, 154}, {SDLK_LCTRL, 154},
    };
    for (const Case& c : cases) EXPECT_EQ(translateKey(c.symbol), c.code) << int(c.symbol);
}

// Zero means that the key has no code in this table. F13 must not simply continue the function key
// run, because the next value, 140, already belongs to Insert.
TEST(TranslateKeyTest, KeysWithACharacterAndModifiersGiveZero) {
    for (SDLKey symbol : {SDLK_a, SDLK_z, SDLK_0, SDLK_ESCAPE, SDLK_RETURN, SDLK_TAB, SDLK_SPACE,
                          SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LALT, SDLK_RALT, SDLK_F13, SDLK_KP0}) {
        EXPECT_EQ(translateKey(symbol), 0) << int(symbol);
    }
}

}  // namespace
