// What a magic affix does, as named in recipe texts and as printed in a tooltip line.
#pragma once

namespace itemdata {

constexpr int kAffixEffectCount = 57;

// An effect outside 0..56 reads effect 0 ("NO INFO").
const char* affixEffectName(int effect);
const char* affixEffectFormat(int effect);

}  // namespace itemdata
