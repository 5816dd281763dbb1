// The resource manager's lifetime, its record caches and its interface and menu picture slots.
#include "world/assets/ResourceManager.h"

#include "common/LoaderError.h"
#include "common/Log.h"
#include "common/ResourceLoaders.h"
#include "gfx/ImageSheet.h"
#include "render/base/TilePageSink.h"
#include "render/base/TileSheets.h"
#include "render/base/Tileset.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/InterfaceGraphics.h"
#include "world/assets/MissileGraphicsTable.h"
#include "world/assets/TextureSettings.h"
#include "world/assets/UiArtCache.h"

// Owns the loaded graphics and level files and hands out plain pointers and references to them. A
// load call builds a record once per key from the current source, and the matching getter finds it
// or gives null. Tile textures are built by one Tileset, made on first need and bound to the
// current page sink. Hero graphics live in numbered slots instead, and the interface art sits in
// single replaceable slots. What a getter returned is good only until its record is cleared or its
// slot emptied.
ResourceManager& ResourceManager::instance() {
    return singletons::Holder<ResourceManager>::instance();
}

ResourceManager* ResourceManager::existing() {
    return singletons::Holder<ResourceManager>::existing();
}

void ResourceManager::destroyInstance() {
    // The check comes first so that nothing is installed when no instance was ever made.
    if (existing()) singletons::Holder<ResourceManager>::install(nullptr);
}

ResourceManager::ResourceManager()
    : source_(&loaderGraphicsSource()), tilePageSink_(&glTilePageSink()) {
    // Both compression settings start on; from here on these sheets go up uncompressed.
    texturesettings::setMissileRowCompression(false);
    texturesettings::setVariantCompression(false);
}

// Spells out the release order instead of leaving it to the order of the members: the built tile
// textures go before the Tileset that made them.
ResourceManager::~ResourceManager() {
    for (auto& slot : players_) slot.reset();
    monsters_.clear();
    towners_.clear();
    items_.clear();
    objects_.clear();
    missiles_.clear();
    tilesets_.clear();
    blockTextures_.clear();
    tileset_.reset();
    interfaceGraphics_.reset();
    uiArtCache_.reset();
    dunFiles_.clear();
}

// Null brings back the loader's own source. Records already loaded are kept, and PlayerGraphics
// goes on reading from the source it was built with, so a replaced source must outlive those
// slots.
void ResourceManager::setGraphicsSource(EntityGraphicsSource* source) {
    source_ = source ? source : &loaderGraphicsSource();
}

void ResourceManager::setTilePageSink(TilePageSink* sink) {
    tilePageSink_ = sink ? sink : &glTilePageSink();
    // The Tileset was made with the previous sink, so it is dropped and the next tile load makes
    // one with the new sink. Textures already cached stay.
    tileset_.reset();
}

// True means that this call built the textures. False covers both a pair that was already cached
// and a build that returned null; a null is not stored, so a later call tries again.
bool ResourceManager::loadTilesetTexture(int dungeonType, int paletteVariant) {
    return tilesets_.load({dungeonType, paletteVariant}, [&] {
        if (!tileset_) tileset_ = std::make_unique<Tileset>(*tilePageSink_);
        return tileset_->buildLevelTextures(dungeonType, paletteVariant);
    });
}

TileSheets* ResourceManager::getTilesetTexture(int dungeonType, int paletteVariant) const {
    return tilesets_.get({dungeonType, paletteVariant});
}

void ResourceManager::clearTilesetTextures() {
    tilesets_.clear();
}

bool ResourceManager::loadBlockTexture(int mode, int firstType, int firstVariant, int secondType,
                                       int secondVariant, bool checkerboard) {
    // All six arguments form the key, in the same order as in getBlockTexture; a lookup in another
    // order would miss the record. Swapping the first and second type makes a separate entry.
    const std::array<int, 6> key{mode,       firstType,     firstVariant,
                                 secondType, secondVariant, checkerboard ? 1 : 0};
    return blockTextures_.load(key, [&] {
        if (!tileset_) tileset_ = std::make_unique<Tileset>(*tilePageSink_);
        return tileset_->buildAnimTiles(mode, firstType, firstVariant, secondType, secondVariant,
                                        checkerboard);
    });
}

ImageSheet* ResourceManager::getBlockTexture(int mode, int firstType, int firstVariant,
                                             int secondType, int secondVariant,
                                             bool checkerboard) const {
    return blockTextures_.get(
        {mode, firstType, firstVariant, secondType, secondVariant, checkerboard ? 1 : 0});
}

void ResourceManager::clearBlockTextures() {
    blockTextures_.clear();
}

bool ResourceManager::loadMonsterGraphics(int kind) {
    return monsters_.load(kind, [&] { return std::make_unique<MonsterGraphics>(kind, *source_); });
}

// The kind's graphics must be loaded beforehand, since this adds to an existing record and never
// creates one.
bool ResourceManager::loadMonsterColourVariant(int kind, int colourMixId) {
    MonsterGraphics* record = monsters_.get(kind);
    if (!record) return false;
    return record->buildColourVariant(colourMixId, false);
}

bool ResourceManager::hasMonsterColourVariant(int kind, int colourMixId) const {
    MonsterGraphics* record = monsters_.get(kind);
    return record && record->hasColourVariant(colourMixId);
}

bool ResourceManager::loadTownerGraphics(int type) {
    return towners_.load(type, [&] { return std::make_unique<TownerGraphics>(type, *source_); });
}

bool ResourceManager::loadItemGraphics(int id) {
    return items_.load(id, [&] { return std::make_unique<ItemGraphics>(id, *source_); });
}

// An id outside the object table is still cached under its own number, though it shows the file of
// row 0.
bool ResourceManager::loadObjectGraphics(int id) {
    return objects_.load(id, [&] { return std::make_unique<ObjectGraphics>(id, *source_); });
}

bool ResourceManager::loadMissileGraphics(int kind) {
    if (!missilegfx::validKind(kind)) {
        // Its file would be a bare pattern no archive holds, and a missing file is fatal.
        Log::writeLine("WORLD: Missile graphic kind " + std::to_string(kind) +
                       " is not in the table; its missiles are not drawn.");
        return false;
    }
    return missiles_.load(kind, [&] { return std::make_unique<MissileGraphics>(kind, *source_); });
}

// Takes the lowest free slot, so a freed slot is used again before higher ones, and gives -1 when
// all are taken. The record is complete before it enters the slot, so a load that throws leaves
// the slot free.
int ResourceManager::loadPlayerGraphics(const playergfx::AppearanceKey& key, bool dungeon) {
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        if (players_[slot]) continue;
        players_[slot] = std::make_unique<PlayerGraphics>(key, dungeon, *source_);
        return slot;
    }
    return -1;
}

PlayerGraphics* ResourceManager::playerGraphics(int slot) const {
    return slot >= 0 && slot < kPlayerSlots ? players_[slot].get() : nullptr;
}

void ResourceManager::freePlayerGraphics(int slot) {
    if (slot >= 0 && slot < kPlayerSlots) players_[slot].reset();
}

// Clears only what belongs to a level. Items, missiles, hero slots, DUN files and the Tileset
// itself are left for the next one.
void ResourceManager::clearLevelCaches() {
    clearTilesetTextures();
    clearBlockTextures();
    clearObjectGraphics();
    clearMonsterGraphics();
    clearTownerGraphics();
}

const DataBuffer& ResourceManager::getDunFile(const std::string& path) {
    // The result is ignored because false here just means the file was already cached. A failed
    // read raises inside the builder, before anything is stored, so the lookup below finds a
    // record.
    dunFiles_.load(path, [&] {
        std::unique_ptr<DataBuffer> bytes;
        loadResourceFile(path, 0, ResourceKind::LevelDun, bytes);
        if (!bytes) raiseCannotRead(resourceKindWord(ResourceKind::LevelDun), path);
        return bytes;
    });
    return *dunFiles_.get(path);
}

void ResourceManager::setInterfaceGraphics(std::unique_ptr<InterfaceGraphics> graphics) {
    interfaceGraphics_ = std::move(graphics);
}

// Made on first use, and made anew after a release or after setUiArtCache was given null. Both of
// those end any reference returned earlier, so callers should ask again rather than keep one.
UiArtCache& ResourceManager::uiArtCache() {
    if (!uiArtCache_) uiArtCache_ = std::make_unique<UiArtCache>();
    return *uiArtCache_;
}

void ResourceManager::releaseUiArtCache() {
    uiArtCache_.reset();
}

void ResourceManager::setUiArtCache(std::unique_ptr<UiArtCache> cache) {
    uiArtCache_ = std::move(cache);
}
