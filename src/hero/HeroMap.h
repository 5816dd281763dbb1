// The level in play as the hero and its controller use it: cells, paths, the pointer pick, the
// entities it acts on and its voice. The level's own world answers in play; tests give doubles.
#pragma once
#include <cstdint>
#include <string>

#include "common/EntityRef.h"
#include "common/TilePoint.h"
#include "world/PathFinder.h"

class GroundItem;
class HitTarget;
class LightSource;
struct HitRecord;

class HeroMap {
  public:
    virtual ~HeroMap() = default;

    // 0 the town.
    virtual std::int32_t levelNumber() const = 0;
    virtual bool contains(TilePoint cell) const = 0;
    // No flag of mask on the cell (outside the grid: not free).
    virtual bool isCellFree(TilePoint cell, std::uint32_t mask) const = 0;
    // Sets the mask's flags when none of them is set; false when taken or outside.
    virtual bool tryOccupyCell(TilePoint cell, std::uint32_t mask) = 0;
    virtual void setCellFlags(TilePoint cell, std::uint32_t mask) = 0;
    virtual void clearCellFlags(TilePoint cell, std::uint32_t mask) = 0;
    virtual bool findPath(TilePoint from, TilePoint to, WalkPath& path, std::int32_t range,
                          std::uint32_t mask) = 0;

    // The entity under a pointer at canvas coordinates; kind 0 when none.
    virtual EntityRef pickAt(std::int32_t x, std::int32_t y) = 0;
    // The entity's cell; a monster on two cells answers the one nearer the cell given.
    virtual bool findEntityCell(const EntityRef& ref, TilePoint& cell) = 0;
    // The pick under the pointer, for the labels and the target bar.
    virtual void hover(const EntityRef& picked) {}
    // The cell under a pointer at canvas coordinates (may lie off the grid).
    virtual TilePoint cellUnderPointer(std::int32_t x, std::int32_t y) const = 0;
    // The cell of an entity still registered as a combat target; false when it is gone.
    virtual bool targetCell(const EntityRef& ref, TilePoint& cell) = 0;
    virtual bool hasTargetAt(TilePoint cell) = 0;

    // Operates, talks to, enters or picks up the entity on the cell.
    virtual void interact(const EntityRef& ref, TilePoint cell) = 0;
    virtual void disarm(const EntityRef& ref, TilePoint cell) = 0;
    // Lays the item on the nearest free floor cell reachable from the cell without leaving the
    // grid or crossing a wall; false (the caller keeps the item) when there is none.
    virtual bool dropItem(GroundItem& item, TilePoint from) = 0;
    // A door (or another object) standing on the cell is operated; false when none is there.
    virtual bool operateObjectAt(TilePoint cell) = 0;
    // A cell free for the mask within maxDistance of the target, searched in a spiral outward
    // from `from`; false when there is none.
    virtual bool findFreeCellNear(TilePoint from, TilePoint target, std::int32_t maxDistance,
                                  std::uint32_t mask, TilePoint& found) const {
        return false;
    }
    // The sight map and the automap around the hero's new cell.
    virtual void updateSight(TilePoint cell) = 0;
    virtual void playHeroSpeech(std::int32_t speech) = 0;
    // The hero's light joins the level's moving lights: its slot, or -1 when the level has no
    // lights yet or no free slot.
    virtual std::int32_t attachLight(LightSource& light) { return -1; }
    virtual void detachLight(std::int32_t slot, LightSource& light) {}
    // A short text rising over a map pixel position.
    virtual void showNotice(const std::string& text, std::int32_t x, std::int32_t y) {}
    // A footstep at a map pixel position, sounding of the level's ground.
    virtual void playFootstep(std::int32_t x, std::int32_t y) {}

    // ---- the hero's fighting ----
    // A misc sound at a map pixel position.
    virtual void playSound(std::int32_t id, float pitch, std::int32_t x, std::int32_t y) {}
    // A cry of the hero's class: 0 death, 2..4 pain.
    virtual void playHeroCry(std::int32_t heroClass, std::int32_t kind, std::int32_t x,
                             std::int32_t y) {}
    // A floating text over a map pixel position in a text colour and flight kind.
    virtual void showFloatingText(const std::string& text, std::int32_t colour, std::int32_t kind,
                                  std::int32_t x, std::int32_t y) {}
    // The combat target on the cell; null when none.
    virtual HitTarget* targetAt(TilePoint cell) { return nullptr; }
    // A map effect on the cell that delivers an elemental hit of a blow: element 0 fire,
    // 1 lightning, 2 magic, 3 cold.
    virtual void spawnHitEffect(std::int32_t element, const HitRecord& hit, TilePoint cell) {}
    // A looped animation object of the type (26, 27: the explosions of a monster form put on and
    // taken off) played on the cell.
    virtual void spawnObject(std::int32_t type, TilePoint cell) {}
    // The level's map value (its depth as loot reads it).
    virtual std::int32_t mapValue() const { return 0; }
    // The whole level becomes known to the automap.
    virtual void revealLevelMap() {}
    // Every dungeon object of the level may be used again.
    virtual void resetLevelObjects() {}
    // The hero's counter-attack fire on the attacker's cell.
    virtual void spawnFireEffect(const HitRecord& hit, TilePoint cell) {
        spawnHitEffect(0, hit, cell);
    }
};
