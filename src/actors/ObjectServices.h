// What the dungeon objects ask of the game besides the world: their sounds through the shared
// interface sound set and the hero's spoken refusals. A test installs a recorder.
#pragma once
#include <cstdint>

class ObjectServices {
  public:
    virtual ~ObjectServices() = default;

    // The installed services, or the game's own.
    static ObjectServices& current();
    // Null goes back to the game's own; the caller keeps ownership.
    static void install(ObjectServices* services);

    // An item sound at a map pixel point; (0, 0) plays it flat. Nothing while the set is muted.
    virtual void playItemSound(std::int32_t id, std::int32_t x, std::int32_t y);
    // A misc sound at a map pixel point ((0, 0) flat); a kept one stays loaded.
    virtual void playMiscSound(std::int32_t id, bool keep, std::int32_t x, std::int32_t y);
    // The hero's speech line.
    virtual void playHeroSpeech(std::int32_t speechId);
};
