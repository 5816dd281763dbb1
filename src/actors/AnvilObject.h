// The crafting anvil: a click opens the crafting panel beside the hero's bag.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

class AnvilObject : public DungeonObject {
  public:
    static constexpr std::int32_t kCraftingPanel = 6;
    static constexpr std::int32_t kInventoryPanel = 3;
    // The id an empty dock (or a town dialog) answers.
    static constexpr std::int32_t kNoPanel = 18;

    AnvilObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}
    ~AnvilObject() override { releaseCell(location); }

    bool hitTest(std::int32_t x, std::int32_t y) const override {
        return pickTest(x, y, 42, false);
    }
    EntityRef entityRef() const override { return ownRef(); }
    void markCells() override { blockCell(location); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    void reset() override { blockCell(location); }
    void displayName(std::string& out) const override { out = "ANVIL"; }
    std::int32_t labelHeight() const override;
};
