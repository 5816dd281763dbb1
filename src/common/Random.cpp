// The Windows run-time linear congruential generator.
#include "common/Random.h"

namespace crt {
namespace {

// Draws come from one shared state, or from the innermost script while it has values. State 1
// becomes 2745024, whose upper half gives a first draw of 41.
std::uint32_t g_state = 1;
ScriptedDraws* g_script = nullptr;

}  // namespace

int rand() {
    // Scripted values leave the state unchanged. An empty inner script falls back to the
    // generator, not to the outer script.
    if (g_script && !g_script->values_.empty()) {
        int value = g_script->values_.front();
        g_script->values_.pop_front();
        return value & 0x7FFF;
    }
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFF);
}

void srand(std::uint32_t seed) {
    g_state = seed;
}

std::uint32_t randState() {
    return g_state;
}

ScriptedDraws::ScriptedDraws(std::deque<int> values)
    : values_(std::move(values)), outer_(g_script) {
    g_script = this;
}

ScriptedDraws::~ScriptedDraws() {
    // Scripts must end in the reverse order of their creation, or g_script would point at a
    // destroyed one.
    g_script = outer_;
}

}  // namespace crt
