// Static scenery that never reacts (altar boy, banners, candles, rock stands, skull piles and
// sticks, impaled and tortured figures, souls); some of it blocks its cells.
#pragma once
#include <cstdint>

#include "actors/DungeonObject.h"

class DecorationObject : public DungeonObject {
  public:
    // The look asked for is the frame.
    DecorationObject(TilePoint cell, std::int32_t objectType, std::int32_t look)
        : DungeonObject(cell, objectType), look(look) {
        frame = look;
    }
    ~DecorationObject() override;

    bool hitTest(std::int32_t, std::int32_t) const override { return false; }
    EntityRef entityRef() const override { return noRef(); }
    void markCells() override;
    void bindToLevel(Level& level) override;
    bool operate(MapHero*) override { return false; }
    void update(std::int32_t) override {}

    std::int32_t look = 0;

  private:
    // The altar boy also covers the cell before his own.
    bool blocksCellBefore() const { return type == 0; }
    bool blocksOwnCell() const;
};
