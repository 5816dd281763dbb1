// The ranges of the option values a character file keeps. The options section's checksum is
// one anyone can work out again, so a loaded value is held to what the game itself can set.
#pragma once
#include <cstdint>

struct GameOptions;

// Puts each option value outside its range back to its default, with one log line for each.
// A stash's open tab goes with its page, the message box's x with its y.
void putOptionsInRange(GameOptions& options, std::int16_t& townWalkIncrease);
