// Chests, racks, bookcases, bookshelves, urns, the cauldron, the decapitated body and the vile
// stand: opened once for their loot (or the cauldron's blessing), some behind a trap a rogue
// may disarm.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

class ChestObject : public DungeonObject {
  public:
    enum State : std::int32_t { kClosed = 0, kUsed = 1, kLinkedTrap = 2, kRandomTrap = 3 };
    // Item sounds.
    static constexpr std::int32_t kChestSound = 7;  // "chest.wav"
    static constexpr std::int32_t kUrnSound = 64;   // "Swrdfkd.wav"
    static constexpr std::int32_t kTrapSound = 67;  // "Trap.wav"
    // Misc sounds.
    static constexpr std::int32_t kCauldronSound = 43;  // "gshrine.wav"
    static constexpr std::int32_t kDisarmSound = 75;    // "trapdis.wav"

    ChestObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}
    ~ChestObject() override;

    bool hitTest(std::int32_t x, std::int32_t y) const override;
    EntityRef entityRef() const override { return state == kUsed ? noRef() : ownRef(); }
    void markCells() override;
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    void reset() override;
    void disarmAndOperate(MapHero* hero) override;
    void displayName(std::string& out) const override;
    std::int32_t labelHeight() const override;
    std::int32_t labelOffsetX() const override;
    // The rogue sees a trapped one marked.
    std::int32_t labelKind() const override;

    bool isChest() const { return type >= 18 && type <= 20; }
    bool blocksOwnCell() const;

    std::int32_t state = kClosed;
    std::int32_t orientation = 0;
    std::int32_t pickWidth = 0;

  private:
    // The looks of the type (frame, offsets, the urns' draw) as at the first binding.
    void setUpLooks();
    // A rack two times in three starts empty when its second parameter is 0.
    void maybeStartEmpty();
    // The loot of the type; false when nothing was placed and the object stays unopened.
    bool dropContents();
};
