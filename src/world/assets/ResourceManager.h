// The one owner of the graphics and sounds of every kind of map entity, of the interface and
// menu pictures and of the cached level layouts: each record is built on first demand, kept
// under its key and shared by everything that shows it.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "common/DataBuffer.h"
#include "common/Singletons.h"
#include "world/assets/ItemGraphics.h"
#include "world/assets/MissileGraphics.h"
#include "world/assets/MonsterGraphics.h"
#include "world/assets/ObjectGraphics.h"
#include "world/assets/PlayerGraphics.h"
#include "world/assets/RecordCache.h"
#include "world/assets/TownerGraphics.h"

class EntityGraphicsSource;
class ImageSheet;
class InterfaceGraphics;
class TilePageSink;
class Tileset;
class UiArtCache;
struct TileSheets;

class ResourceManager {
  public:
    static constexpr int kPlayerSlots = 4;

    // Created on first use; deleted by the game container's finalisation or at exit.
    static ResourceManager& instance();
    static ResourceManager* existing();
    static void destroyInstance();

    ~ResourceManager();
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    // Where the records read their files (the archives and the image loader unless a test
    // puts a double here); the source must outlive the records.
    void setGraphicsSource(EntityGraphicsSource* source);
    EntityGraphicsSource& graphicsSource() const { return *source_; }

    // Where the tileset puts its pages (OpenGL textures unless a test puts a double here);
    // the tileset is made again over the new sink.
    void setTilePageSink(TilePageSink* sink);

    // The tile sheets of a dungeon type and palette variant, built by the tileset (made on
    // first use with its page buffer).
    bool loadTilesetTexture(int dungeonType, int paletteVariant);
    TileSheets* getTilesetTexture(int dungeonType, int paletteVariant) const;
    void clearTilesetTextures();

    // The animated floor tiles of the tileset's six values (in the order the tileset takes
    // them), cached under all six: palette variants run past a 3-bit field (the type-3
    // variants 5 to 8), so a packed key could hand one palette's sheet to another.
    bool loadBlockTexture(int mode, int firstType, int firstVariant, int secondType,
                          int secondVariant, bool checkerboard);
    ImageSheet* getBlockTexture(int mode, int firstType, int firstVariant, int secondType,
                                int secondVariant, bool checkerboard) const;
    void clearBlockTextures();

    // Monsters, by graphics kind.
    bool loadMonsterGraphics(int kind);
    MonsterGraphics* getMonsterGraphics(int kind) const { return monsters_.get(kind); }
    bool hasMonsterGraphics(int kind) const { return monsters_.has(kind); }
    void clearMonsterGraphics() { monsters_.clear(); }
    // Builds a loaded kind's sheets for a colour-mix id; nothing when the kind is not loaded.
    bool loadMonsterColourVariant(int kind, int colourMixId);
    bool hasMonsterColourVariant(int kind, int colourMixId) const;

    // Town people, by type.
    bool loadTownerGraphics(int type);
    TownerGraphics* getTownerGraphics(int type) const { return towners_.get(type); }
    void clearTownerGraphics() { towners_.clear(); }

    // Ground items, by item graphic id (kept for the whole run).
    bool loadItemGraphics(int id);
    ItemGraphics* getItemGraphics(int id) const { return items_.get(id); }
    void clearItemGraphics() { items_.clear(); }

    // Dungeon objects, by object graphic id.
    bool loadObjectGraphics(int id);
    ObjectGraphics* getObjectGraphics(int id) const { return objects_.get(id); }
    void clearObjectGraphics() { objects_.clear(); }

    // Missiles and map effects, by graphic kind 0..50 (kept for the whole run). A kind
    // outside the table is refused with a log line: its missiles draw nothing.
    bool loadMissileGraphics(int kind);
    MissileGraphics* getMissileGraphics(int kind) const { return missiles_.get(kind); }
    void clearMissileGraphics() { missiles_.clear(); }

    // The hero's graphics in the first free of four slots: the slot, or -1 when all are taken.
    int loadPlayerGraphics(const playergfx::AppearanceKey& key, bool dungeon);
    PlayerGraphics* playerGraphics(int slot) const;
    void freePlayerGraphics(int slot);

    // What a level's unload lets go of: the tileset, block, object, monster and town-person
    // caches, in this order. Items and missiles stay.
    void clearLevelCaches();

    // A .dun layout's bytes, read on the first request and cached under its path; a missing
    // file raises the loader's file error.
    const DataBuffer& getDunFile(const std::string& path);
    void clearDunFiles() { dunFiles_.clear(); }
    bool hasDunFile(const std::string& path) const { return dunFiles_.has(path); }

    // The interface pictures, made by their first user and then held here.
    InterfaceGraphics* interfaceGraphics() const { return interfaceGraphics_.get(); }
    void setInterfaceGraphics(std::unique_ptr<InterfaceGraphics> graphics);

    // The menu picture cache, created on first use.
    UiArtCache& uiArtCache();
    UiArtCache* existingUiArtCache() const { return uiArtCache_.get(); }
    // Deletes the cache with every menu picture; the next request makes a new one.
    void releaseUiArtCache();
    // Puts a ready-made cache in the slot (one with its own picture maker).
    void setUiArtCache(std::unique_ptr<UiArtCache> cache);

  private:
    friend class singletons::Holder<ResourceManager>;
    ResourceManager();

    EntityGraphicsSource* source_;
    TilePageSink* tilePageSink_;
    std::unique_ptr<Tileset> tileset_;
    RecordCache<std::pair<int, int>, TileSheets> tilesets_;
    RecordCache<std::array<int, 6>, ImageSheet> blockTextures_;
    RecordCache<int, MonsterGraphics> monsters_;
    RecordCache<int, TownerGraphics> towners_;
    RecordCache<int, ItemGraphics> items_;
    RecordCache<int, ObjectGraphics> objects_;
    RecordCache<int, MissileGraphics> missiles_;
    std::array<std::unique_ptr<PlayerGraphics>, kPlayerSlots> players_;
    std::unique_ptr<InterfaceGraphics> interfaceGraphics_;
    std::unique_ptr<UiArtCache> uiArtCache_;
    RecordCache<std::string, DataBuffer> dunFiles_;
};
