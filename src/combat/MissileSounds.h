// Where missiles, their launchers and the spells play their sounds: the shared sound set, unless a
// test installs a recorder.
#pragma once
#include <cstdint>

class MissileSounds {
  public:
    virtual ~MissileSounds() = default;

    // A misc sound of the shared set at a map pixel point; (0, 0) plays it flat. A kept sound
    // stays loaded for the next play.
    virtual void playMisc(std::int32_t id, float pitch, bool keep, float x, float y);
    // An item sound of the set without position; nothing while the set is muted.
    virtual void playItemFlat(std::int32_t id, float pitch);

    static MissileSounds& current();
    // Null brings back the shared sound set.
    static void install(MissileSounds* sounds);
};
