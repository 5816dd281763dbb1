// Barrels, exploding barrels, shrines and sarcophagi: used once, by a blow or a click, for loot,
// a monster, a blast of fire or a shrine's blessing; the animation then plays once and rests.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

class BarrelShrineObject : public DungeonObject {
  public:
    static constexpr std::int32_t kShrineKinds = 26;
    // Item sounds.
    static constexpr std::int32_t kBarrelFireSound = 2;    // "barlfire.wav"
    static constexpr std::int32_t kBarrelSound = 3;        // "barrel.wav"
    static constexpr std::int32_t kMagicSound = 56;        // "magic.wav"
    static constexpr std::int32_t kMagic1Sound = 57;       // "Magic1.wav"
    static constexpr std::int32_t kSarcophagusSound = 59;  // "sarc.wav"
    // How long a shrine's message stays on the screen.
    static constexpr std::int32_t kShrineMessageMs = 10000;

    // The shrine kind's name ("ABANDONED" ...) and message; empty outside 0..25.
    static const char* shrineName(std::int32_t kind);
    static const char* shrineMessage(std::int32_t kind);

    BarrelShrineObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}
    ~BarrelShrineObject() override;

    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return state != 0 ? noRef() : ownRef(); }
    void markCells() override;
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;
    void reset() override;
    void unbind() override;
    // "BARREL", "%s SHRINE" or "SARCOPHAGUS".
    void displayName(std::string& out) const override;
    std::int32_t labelHeight() const override;
    std::int32_t labelOffsetX() const override { return isSarcophagus() ? -16 : 0; }

    bool isBarrel() const { return type == 4 || type == 5; }
    bool isShrine() const { return type == 38 || type == 49; }
    bool isSarcophagus() const { return type == 50 || type == 79; }
    std::int32_t shrineKind() const { return params[1]; }

    std::int32_t state = 0;  // 1 used
    std::int32_t elapsed = 0;
    std::int32_t frameTimeMs = 0;  // 0 while the object stands still
    std::int32_t firstFrame = 0;
    std::int32_t endFrame = 0;

  private:
    // The frame range of the type (and the shrine's kind), the first frame and the type-79 rule.
    void setUpFrames();
    void blockOwnCells();
    // A random monster of the level, or the given type, on the nearest free cell.
    void spawnMonsterNear(bool ofOwnType);
    void fireLinkedEvents();
    // "x,y" of the object's cell, for the run log.
    std::string cellText() const;
};
