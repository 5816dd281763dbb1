// The missiles' sounds through the shared interface sound set.
#include "combat/MissileSounds.h"

#include "audio/SoundSet.h"

namespace {

// Holds the installed recorder: current() returns it, or else a shared static instance whose
// methods forward to the global sound set. The pointer is not owned, so the recorder must outlive
// its installation.
MissileSounds* g_installed = nullptr;

}  // namespace

void MissileSounds::playMisc(std::int32_t id, float pitch, bool keep, float x, float y) {
    SoundSet::globalInstance().playMisc(id, pitch, keep, x, y);
}

void MissileSounds::playItemFlat(std::int32_t id, float pitch) {
    SoundSet::globalInstance().playItemFlat(id, pitch);
}

MissileSounds& MissileSounds::current() {
    static MissileSounds shared;
    return g_installed ? *g_installed : shared;
}

void MissileSounds::install(MissileSounds* sounds) {
    g_installed = sounds;
}
