// What the hero's timed effects ask of the hero that owns them: his spoken lines, the life a
// starting effect gives back, the re-test of his equipment when attributes change and his
// sense of monsters out of sight.
#pragma once
#include <cstdint>

class TimedEffectsOwner {
  public:
    virtual ~TimedEffectsOwner() = default;
    // The hero's class speech for the id, played every time it is asked.
    virtual void playSpeech(std::int32_t /*speechId*/) {}
    // Raises life by that many percent of maximum life.
    virtual void restoreLifePercent(std::int32_t /*percent*/) {}
    // Worn items test their requirements again after the attributes changed.
    virtual void recheckEquipment() {}
    // Infravision: monsters out of the hero's sight are shown dimmed while it is set.
    virtual void setSenseMonsters(bool /*on*/) {}
};
