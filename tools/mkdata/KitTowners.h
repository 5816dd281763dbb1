// The town people of the kit: each type's figures, and the voices of its greetings, gossip and
// quest lines, the cows' lowing among them.
#pragma once
#include <cstdint>

#include "DataKit.h"

namespace datakit {

// Seconds each voice of the kit lasts.
constexpr int kTownerVoiceSeconds = 3;

void addTownerGraphics(DataKit& kit);
void addTownerSpeech(DataKit& kit);

}  // namespace datakit
