// The town people of the kit: each type's figures in a body colour of its own, and the voices
// of its greetings, gossip and quest lines, the cows' lowing among them.
#pragma once
#include <cstdint>

#include "DataKit.h"

namespace datakit {

// The town-palette index of a town-person type's body (types 0 to 11, each different).
std::uint8_t townerColour(int type);
// Seconds each voice of the kit lasts.
constexpr int kTownerVoiceSeconds = 3;

void addTownerGraphics(DataKit& kit);
void addTownerSpeech(DataKit& kit);

}  // namespace datakit
