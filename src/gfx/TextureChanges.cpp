// The process-wide count of texture content changes, and the last change of each name.
#include "gfx/TextureChanges.h"

#include <unordered_map>

namespace texturechanges {
namespace {
std::uint64_t changes = 0;
// Bounded by the names GL hands out, which it hands out again once deleted.
std::unordered_map<std::uint32_t, std::uint64_t>& lastChanges() {
    static std::unordered_map<std::uint32_t, std::uint64_t> last;
    return last;
}
}  // namespace

void note(std::uint32_t name) {
    ++changes;
    lastChanges()[name] = changes;
}

void note(const std::uint32_t* names, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) note(names[i]);
}

std::uint64_t count() {
    return changes;
}

bool changedSince(std::uint32_t name, std::uint64_t since) {
    const auto found = lastChanges().find(name);
    return found != lastChanges().end() && found->second > since;
}

}  // namespace texturechanges
