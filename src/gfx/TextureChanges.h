// A count of changes to the content of textures: uploads into a name and deleted names (which
// GL hands out again). A frame drawn with the same texture names as the last one draws the same
// texels only while this count stands still, or while none of its names changed since.
#pragma once
#include <cstddef>
#include <cstdint>

namespace texturechanges {

// The named textures were uploaded into or deleted.
void note(std::uint32_t name);
void note(const std::uint32_t* names, std::size_t count);
std::uint64_t count();
// Whether the named texture changed after the count stood at since.
bool changedSince(std::uint32_t name, std::uint64_t since);

}  // namespace texturechanges
