// The library's lecterns and tomes: a lectern opens and closes, a tome gives its scrolls and
// books once.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

class LibraryTomeObject : public DungeonObject {
  public:
    // Open belongs to lecterns and used up to tomes; a lectern goes back to closed when operated
    // again.
    enum State : std::int32_t { kClosed = 0, kOpen = 1, kUsedUp = 2 };

    LibraryTomeObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}
    // Gives back the cell that bindToLevel and markCells block.
    ~LibraryTomeObject() override { releaseCell(location); }

    bool hitTest(std::int32_t x, std::int32_t y) const override {
        // A used-up tome can no longer be picked, and entityRef names nothing for it either.
        return state != kUsedUp && pickTest(x, y, 24, false);
    }
    EntityRef entityRef() const override { return state == kUsedUp ? noRef() : ownRef(); }
    void markCells() override { blockCell(location); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    void reset() override;
    void displayName(std::string& out) const override { out = "LIBRARY TOME"; }

    std::int32_t state = kClosed;
    // The first parameter as read at binding, kept so that reset can restore the open frame.
    std::int32_t openedAtStart = 0;
};
