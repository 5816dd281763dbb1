// The stash chest: opens the trade or the private stash panel and closes it again when the
// hero walks away.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"

class StashObject : public DungeonObject {
  public:
    static constexpr std::int32_t kTradeStashPanel = 8;
    static constexpr std::int32_t kPrivateStashPanel = 9;
    static constexpr std::int32_t kOpenSound = 7;   // item "chest.wav"
    static constexpr std::int32_t kCloseSound = 8;  // item "doorclos.wav"

    // Drawn with the small chest's picture, or the large one's for the private stash.
    StashObject(TilePoint cell, std::int32_t nameKind, std::int32_t panelKind);
    ~StashObject() override;

    bool hitTest(std::int32_t x, std::int32_t y) const override { return pickTest(x, y, 0, false); }
    EntityRef entityRef() const override { return ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t ms) override;
    void reset() override;
    void displayName(std::string& out) const override;
    std::int32_t labelHeight() const override;

    std::int32_t panelId() const { return panelKind != 0 ? kPrivateStashPanel : kTradeStashPanel; }

    std::int32_t open = 0;
    std::int32_t nameKind = 0;
    std::int32_t panelKind = 0;

  private:
    // "OBJECTS: The stash at x,y opens the trade stash.": the log tells when its panel comes.
    void logPanel(const char* what) const;
};
