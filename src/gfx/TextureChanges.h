// A count of changes to the content of textures: uploads into a name and deleted names (which
// GL hands out again). A frame drawn with the same texture names as the last one draws the same
// texels only while this count stands still.
#pragma once
#include <cstdint>

namespace texturechanges {

void note();
std::uint64_t count();

}  // namespace texturechanges
