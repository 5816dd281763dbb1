// What a level asks of the rest of the game while it is built, loaded, played and left: its
// tables and graphics, the palettes, the panels and the action manager, sounds, movies and
// the screen shake, the hero's parts and the game's progress table. The roof of the program
// wires the real ones; the defaults read the level tables and the graphics of items, missiles
// and objects through the resource manager and do nothing else.
#pragma once
#include <cstdint>
#include <memory>

class EntityFactory;
class Level;
class MapHero;
class TileGrid;
class World;
class WorldServices;

class LevelServices {
  public:
    virtual ~LevelServices() = default;

    // The grid of a dungeon type with its TIL, SOL and AMP tables.
    virtual std::unique_ptr<TileGrid> makeGrid(std::uint32_t dungeonType, std::uint16_t widthTiles,
                                               std::uint16_t heightTiles);
    // What the world of a level asks of the game: services made for that level (kept by the
    // level), else the shared ones of worldServices(), else the world's defaults.
    virtual std::unique_ptr<WorldServices> makeWorldServices(Level& level);
    virtual WorldServices* worldServices() { return nullptr; }
    // The factory the level's population makes its entities with; null: the world's default,
    // which knows only the map effects.
    virtual EntityFactory* entityFactory() { return nullptr; }

    // The start of loading and the end of a level.
    virtual void onLevelLoad(Level& level) {}  // the panel manager
    virtual void stopInterfaceSounds() {}
    virtual void attachActions(Level& level) {}  // the action manager
    virtual void detachActions() {}
    virtual void enableInterfaceActions() {}
    // The resource manager's level caches: tileset, blocks, objects, monsters, town people.
    virtual void clearLevelCaches();

    // Loading steps. The tileset step also gives the rendering context the level's palette
    // and colour cycling; the animated-tile step ends with the base palette current again.
    // Texture handles are the renderers' own; the level only keeps and rotates them.
    virtual void* loadTileset(std::uint32_t dungeonType, std::int32_t paletteVariant) {
        return nullptr;
    }
    virtual void* loadBlockTexture(std::int32_t mode, std::uint32_t firstType,
                                   std::uint32_t secondType, std::int32_t firstVariant,
                                   std::int32_t secondVariant, std::uint8_t checkerboard) {
        return nullptr;
    }
    virtual void restoreBasePalette() {}
    virtual void loadItemGraphics(std::int32_t id);
    virtual void loadMissileGraphics(std::int32_t kind);
    virtual void loadObjectGraphics(std::int32_t id);
    // The monster table's graphics kind and colour translation of the type, loaded unless
    // already there; the defaults know no monster table and load nothing.
    virtual void loadMonsterGraphics(std::int32_t type) {}

    // Onload events and the hero.
    virtual void rescanEquipment(MapHero& hero) {}
    virtual void openLevelPortal(World& world, std::int32_t id) {}
    // Key 0 of the progress table starts its count from 0 to max unless it is running.
    virtual void startProgressTimer(std::int32_t key, std::int32_t max) {}

    // Level events.
    virtual void playUniqueSpeech(std::int32_t speech) {}
    virtual void playSound(std::int32_t sound, float pitch) {}
    virtual void heroSpeaksOnce(std::int32_t speech) {}
    virtual void playMovieSequence(std::int32_t sequence) {}
    // Only when the screen-shake option is on: a running shake stops, the new one starts.
    virtual void startScreenShake(std::int32_t amplitude, float decay) {}
    // The level renderer's animation clock (the marker -1337 restarts the animated tiles).
    virtual void advanceAnimation(std::int32_t value) {}

    // The services of a level built without any.
    static LevelServices& defaults();
};
