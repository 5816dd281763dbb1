// What the world asks of the rest of the game while it runs: the label overlay, the flags of
// the hero code and the panels, the options, the inventory and the hero's voice. The roof of
// the program wires the real ones; a world without services runs with the defaults.
#pragma once
#include <cstdint>
#include <string>

#include "common/EntityRef.h"
#include "world/MapBlock.h"

class Entity;
class GroundItem;

// A level change asked for by a stair, a passage or a portal.
struct LevelRequest {
    std::int32_t delayMs = 1000;
    std::int32_t level = 0;
    std::int32_t arrivalId = 0;
    std::int32_t extra = 0;
    std::int32_t arrivalKind = 0;
    std::uint32_t seed = 0;
};

class WorldServices {
  public:
    virtual ~WorldServices() = default;

    // The label overlay: emptied at each update and when the hero comes and goes.
    virtual void resetLabels() {}
    virtual void placeLabel(Entity& entity, const EntityRef& ref) {}
    // The label box under the pointer (screen coordinates); kind 0 when none.
    virtual EntityRef labelAt(std::int32_t x, std::int32_t y) { return {0, -1, false}; }
    // Forgets the label boxes of an entity that left the map.
    virtual void forgetLabels(const EntityRef& ref) {}

    // Held with ALT: the labels of all ground items are shown and picked.
    virtual bool showAllItemLabels() const { return false; }
    // The hero code's switch that lists monsters out of the line of sight.
    virtual bool showDimMonsters() const { return false; }
    // The game option "MONSTER ON HIT EFFECTS": off, no floor effects are laid.
    virtual bool monsterOnHitEffects() const { return true; }
    // The two console values reset before an item is picked up or a portal deleted.
    virtual void resetConsoleValues() {}

    // The inventory takes a ground item: 0 taken, 1 taken into another item, 2..4 refused.
    virtual std::int32_t autoPlaceItem(GroundItem& item) { return 2; }
    // One of the hero's class speeches on the interface sound set.
    virtual void playHeroSpeech(std::int32_t speech) {}

    // The global sound set, at a map pixel position with pitch 1.0; a kept sound stays loaded
    // for the next play.
    virtual void playMiscSound(std::int32_t id, std::int32_t x, std::int32_t y, bool keep) {}
    virtual bool isMiscSoundPlaying(std::int32_t id) const { return false; }
    virtual void stopMiscSound(std::int32_t id) {}
    // Unless the sound set is muted.
    virtual void playItemSound(std::int32_t id, std::int32_t x, std::int32_t y) {}

    // The screen fades to black and the game manager gets the level request.
    virtual void requestLevelChange(const LevelRequest& request) {}
    // The level's transitions: the entry of an id (row 0 on cell (0, 0), enabled, when the
    // level lacks it), and the entries a town portal adds and takes back.
    virtual LevelTransition findTransition(std::int32_t id) const;
    virtual void setTransition(std::int32_t id, const LevelTransition& entry) {}
    virtual void removeTransition(std::int32_t id) {}
    // The hero's name when the id is the hero's entity id, else "NA".
    virtual std::string heroNameFor(std::int32_t ownerId) const { return "NA"; }
};
