// The dungeon object base class: everything on the map that is looked at, clicked, operated or
// broken and is neither a monster, an item nor a town person. It holds the common data, the
// default answers of the three interfaces every object implements, the pixel pick, the
// binding to the level and the animation clock; one class per family derives from it.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"
#include "world/HitTarget.h"
#include "world/MapBlock.h"
#include "world/MapObject.h"

class Level;
class ObjectGraphics;
class TileGrid;
class World;

class DungeonObject : public MapObject, public HitTarget {
  public:
    // The anvil's object type: the hero crafts standing next to one.
    static constexpr std::int32_t kAnvilType = 86;
    // The category every object answers as a target.
    static constexpr std::uint32_t kObjectCategory = 512;
    // Bits of refFlags.
    static constexpr std::uint8_t kAttackedFlag = EntityRef::kAttacked;   // clicked: attacked
    static constexpr std::uint8_t kWalkOntoFlag = EntityRef::kWalkOnto;   // the walk ends on it
    static constexpr std::uint8_t kRepeatedFlag = EntityRef::kKeepsHeld;  // used while held
    static constexpr std::int32_t kNoRefId = -2;  // the reference of an unpickable object

    // A new entity id; frame 0, layer 2, unbound.
    DungeonObject(TilePoint cell, std::int32_t objectType);
    ~DungeonObject() override = default;
    DungeonObject(const DungeonObject&) = delete;
    DungeonObject& operator=(const DungeonObject&) = delete;

    // ---- the object's own operations, in the order classes override them ----
    // The pointer pick (HoverTarget::hitTest) and the reference (HoverTarget::entityRef) come
    // first; every class answers them.
    // Re-applies the cell flags a class keeps, when the world rebuilds them.
    virtual void markCells() {}
    // From the point to the centre of the current frame picture.
    virtual std::int32_t distanceTo(std::int32_t x, std::int32_t y) const;
    // The graphics of the object type from the resource manager; clears hittable.
    virtual void loadGraphics();
    // Attacks a target with an effect drawn among those the level allows (ObjectActivation);
    // mode 1 the wall trap, 2 the mana orb, any other a trapped chest or door.
    virtual bool activate(std::int32_t& mode, TilePoint target, std::int32_t& flag);
    virtual bool activateAtDefault(std::int32_t& mode, std::int32_t& flag);
    // Every load of the level: beginBinding first, then the class's own set-up.
    virtual void bindToLevel(Level& level) = 0;
    // The hero may be null: set off by a level event or a linked trigger. False when nothing
    // happened.
    bool operate(MapHero* hero) override = 0;
    void update(std::int32_t ms) override = 0;
    // Back to the state before first use.
    void reset() override {}
    // The level is unloaded.
    virtual void unbind() {}
    // Level events of types 6 (doors: broken), 5 (unlocked) and 4 (locked) on its cell.
    virtual void onEventType6() {}
    virtual void onEventType5() {}
    virtual void onEventType4() {}
    // The hero's trap-disarm command; chests and doors try to disarm, then operate.
    virtual void disarmAndOperate(MapHero* hero) {}
    virtual bool isDrawn() const { return true; }
    // The id a linked lever, plate, door or chest sets the object off by; 0 for none.
    virtual std::int32_t triggerId() const { return 0; }

    // MapObject: the world's names for the operations above.
    void bindLevel(Level& level) override { bindToLevel(level); }
    void unbindLevel() override { unbind(); }
    void setSpawnParams(const SpawnRecord& record) override { record.copyParams(params); }
    bool isActive() const override { return active; }
    bool isShown() const override { return isDrawn(); }
    std::int32_t objectType() const override { return type; }
    bool isCraftingStation() const override { return type == kAnvilType; }
    std::int32_t linkId() const override { return triggerId(); }
    void interact(MapHero& hero) override { disarmAndOperate(&hero); }
    // Types 4, 5 and 6 reach their reactions; any other does nothing.
    void onCellEvent(std::int32_t eventType) override;

    // HoverTarget
    void markCellOccupied() override { markCells(); }
    std::int32_t pickDistance(std::int32_t x, std::int32_t y) const override {
        return distanceTo(x, y);
    }

    // Entity
    std::int32_t anchorX() const override { return pixelX; }
    std::int32_t anchorY() const override { return pixelY; }
    std::int32_t screenX() const override;
    std::int32_t screenY() const override;
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return layer; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override;
    ImageData* frameImage() const override;
    void displayName(std::string& out) const override { out.clear(); }
    // h - h/4 of the frame picture's height h.
    std::int32_t labelHeight() const override;
    std::int32_t textureKind() const override;

    // HitTarget: breakable classes register it; any hit but a harmless, undead-only,
    // petrifying, healing or life-share one breaks the object at once.
    bool takeHit(const HitRecord& hit) override;
    std::uint32_t targetCategory() const override { return kObjectCategory; }
    bool isDead() const override { return false; }
    std::int32_t targetLevel() const override { return levelValue(); }
    EntityRef targetRef() const override { return ownRef(); }
    std::int32_t lifePercent() const override { return 0; }

    // The pixel pick on the current frame drawn at its screen position: with a pick width the
    // lower band of the picture answers anywhere within the width, else (and outside the band)
    // the frame's opaque pixels (strict: of a non-zero colour).
    bool pickTest(std::int32_t x, std::int32_t y, std::int32_t pickWidth, bool strict) const;

    // The level value of the bound level (0 unbound).
    std::int32_t levelValue() const;
    // The world of the bound level; null unbound.
    World* world() const;
    // {4, refId, refFlags} and the reference of an object that cannot be picked.
    EntityRef ownRef() const { return {refKind, refId, refFlags}; }
    static EntityRef noRef() { return {4, kNoRefId, 0}; }

    TileGrid* grid = nullptr;
    Level* level = nullptr;
    ObjectGraphics* graphics = nullptr;
    std::int32_t type = 0;  // object type 0..86, also its graphic id
    TilePoint location;
    std::int32_t refKind = 4;
    std::int32_t refId = -1;
    std::uint8_t refFlags = 0;
    std::int32_t pixelX = 0;
    std::int32_t pixelY = 0;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    std::int32_t frame = 0;
    std::int32_t layer = 2;
    bool active = false;  // the world keeps the object only while set
    bool bound = false;   // the first binding's set-up is done
    bool hittable = false;
    std::int32_t params[4] = {0, 0, 0, 0};  // p1..p4 of the spawn record
    double life = 0;

  protected:
    // The common binding steps: the level, its grid and the graphics; on the first binding the
    // anchor, zero offsets and active. True on the first binding: the class's set-up follows,
    // and the class sets bound at its end.
    bool beginBinding(Level& level);
    // Sets the movement bit of the cell when it is free for it, then marks it occupied.
    void blockCell(TilePoint at);
    // Clears the movement and the occupied bits.
    void releaseCell(TilePoint at);
    // Puts the object's own target into (or out of) the world's target map.
    void registerTarget();
    void unregisterTarget();
    // The graphic table's frame time and the graphic's frame count (0 without graphics).
    std::int32_t frameTime() const;
    std::int32_t frameCount() const;
};

// The millisecond clock of the animated classes: each update adds the frame time and steps one
// frame for every frame time gathered; what happens at the end of the range is the class's.
struct ObjectAnimationClock {
    std::int32_t elapsed = 0;
    std::int32_t frameTime = 0;
    std::int32_t firstFrame = 0;
    std::int32_t endFrame = 0;

    // The frames to step for ms more (0 while the frame time is not positive).
    std::int32_t advance(std::int32_t ms);
};
