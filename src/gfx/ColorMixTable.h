// The fixed table of TRN colour-mix files, addressed by the numeric ids sprites and items carry.
#pragma once

constexpr int kColorMixCount = 241;
constexpr int kColorMixDefault = 109;  // no colouring
constexpr int kColorMixInfravision = 144;
constexpr int kColorMixStone = 145;

// The archive path of table id, or null outside 0..240.
const char* colorMixFileName(int id);
