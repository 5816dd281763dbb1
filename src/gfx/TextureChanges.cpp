// The process-wide count of texture content changes.
#include "gfx/TextureChanges.h"

namespace texturechanges {
namespace {
std::uint64_t changes = 0;
}

void note() {
    ++changes;
}

std::uint64_t count() {
    return changes;
}

}  // namespace texturechanges
