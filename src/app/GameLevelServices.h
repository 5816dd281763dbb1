// The running program's answers to what a level asks while it is built, loaded and played:
// the panels, the interface sounds, movies and the progress table. Parts of the game that a
// level reaches through here and that the program does not have yet answer with the defaults.
#pragma once
#include "world/LevelServices.h"

class GameLevelServices : public LevelServices {
  public:
    std::unique_ptr<WorldServices> makeWorldServices(Level& level) override;
    void onLevelLoad(Level& level) override;
    void stopInterfaceSounds() override;
    void enableInterfaceActions() override;
    void playMovieSequence(std::int32_t sequence) override;
    void startProgressTimer(std::int32_t key, std::int32_t max) override;
    void openLevelPortal(World& world, std::int32_t id) override;
    // The resource manager's tile sheets (TileSheets) and animated tiles (ImageSheet).
    void* loadTileset(std::uint32_t dungeonType, std::int32_t paletteVariant) override;
    void* loadBlockTexture(std::int32_t mode, std::uint32_t firstType, std::uint32_t secondType,
                           std::int32_t firstVariant, std::int32_t secondVariant,
                           std::uint8_t checkerboard) override;
    void restoreBasePalette() override;
};
