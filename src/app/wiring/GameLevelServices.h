// The running program's answers to what a level asks while it is built, loaded and played:
// the panels, the interface sounds, movies, the screen shake, the level renderer's animation
// and the progress table, the entity factory the entity folders fill, and the monster table's
// graphics. Parts of the game that a level reaches
// through here and that the program does not have yet answer with the defaults.
#pragma once
#include "world/EntityFactory.h"
#include "world/LevelServices.h"

class GameLevelServices : public LevelServices {
  public:
    // Fills the factory with the classes of the entity folders.
    GameLevelServices();

    std::unique_ptr<WorldServices> makeWorldServices(Level& level) override;
    EntityFactory* entityFactory() override { return &factory_; }
    void onLevelLoad(Level& level) override;
    void attachActions(Level& level) override;
    void detachActions() override;
    void stopInterfaceSounds() override;
    void enableInterfaceActions() override;
    void playMovieSequence(std::int32_t sequence) override;
    // The level events' sound, shake and animation restart: the interface sounds, the screen
    // (when its shake option is on) and the renderer of the level in play.
    void playSound(std::int32_t sound, float pitch) override;
    void startScreenShake(std::int32_t amplitude, float decay) override;
    void advanceAnimation(std::int32_t value) override;
    void startProgressTimer(std::int32_t key, std::int32_t max) override;
    void openLevelPortal(World& world, std::int32_t id) override;
    // The resource manager's tile sheets (TileSheets) and animated tiles (ImageSheet).
    void* loadTileset(std::uint32_t dungeonType, std::int32_t paletteVariant) override;
    void* loadBlockTexture(std::int32_t mode, std::uint32_t firstType, std::uint32_t secondType,
                           std::int32_t firstVariant, std::int32_t secondVariant,
                           std::uint8_t checkerboard) override;
    void restoreBasePalette() override;
    void loadMonsterGraphics(std::int32_t type) override;

  private:
    EntityFactory factory_;
};
