// A level built from a map: its construction, the step-by-step load with its progress bands,
// the binding of its entities, the onload events, unloading and the transition table.
#include <cstdio>
#include <utility>

#include "common/Log.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/LevelPopulation.h"
#include "world/LevelServices.h"
#include "world/LevelTransitionTable.h"
#include "world/MapHero.h"
#include "world/PathFinder.h"
#include "world/TileGrid.h"
#include "world/TransitionArea.h"
#include "world/VisionMap.h"
#include "world/World.h"
#include "world/WorldServices.h"

namespace {

// The format must hold exactly one conversion for an int; text beyond 95 characters is cut off.
void logf(const char* format, std::int32_t value) {
    char line[96];
    std::snprintf(line, sizeof line, format, value);
    Log::writeLine(line);
}

void twoEmptyLines() {
    Log::writeLine("");
    Log::writeLine("");
}

}  // namespace

LevelServices& Level::services() {
    return services_ ? *services_ : LevelServices::defaults();
}

// Does nothing when a path finder exists, so pointers to it stay valid. The deleter is stored with
// the pointer.
void Level::createPathFinder() {
    if (!pathFinder_) pathFinder_ = {new PathFinder(*grid_), [](PathFinder* p) { delete p; }};
}

// Construction order matters: the world services may be made from this level, the world needs
// them, and the path finder needs the grid. The map is left without its pieces, which move into
// the event manager, so one map cannot supply the same events to a second level.
Level::Level(LevelMap& map, std::int32_t levelDifficulty, std::int32_t levelNumber,
             std::uint32_t value, LevelServices* levelServices)
    : number(levelNumber),
      dungeonType(map.dungeonType()),
      difficulty(levelDifficulty),
      levelValue(value),
      paletteVariant(map.paletteVariant()),
      name(map.name()),
      musicTrack(static_cast<std::uint8_t>(map.musicTrack())),
      isTown(levelNumber == 0),
      services_(levelServices ? levelServices : &LevelServices::defaults()) {
    unloadOnDelete_ = [](Level& level) { level.unload(); };
    grid_ = services_->makeGrid(dungeonType, map.width(), map.height());
    // Services made for this level are owned by it; when none are made, the shared ones are used
    // and not deleted here.
    if (std::unique_ptr<WorldServices> own = services_->makeWorldServices(*this)) {
        worldServices_ = {own.release(), [](WorldServices* s) { delete s; }};
    }
    createWorld(worldServices_ ? worldServices_.get() : services_->worldServices(),
                services_->entityFactory());
    pathFinder_ = {new PathFinder(*grid_), [](PathFinder* p) { delete p; }};
    events_ = {new LevelEventManager(*this), [](LevelEventManager* e) { delete e; }};
    for (const LevelTransition& transition : map.transitions()) {
        // A transition without a record falls back to table row 0, so the pointer stored here is
        // not null.
        const TransitionRecord* row = transition.record ? transition.record : &transitions::row(0);
        LevelTransition entry = transition;
        entry.record = row;
        // Keyed by row id: a second transition with the same id replaces the first in this table,
        // while the world gets an area for both.
        transitions_[row->id] = entry;
        world_->addTransitionArea(new TransitionArea(row, TilePoint{transition.x, transition.y},
                                                     transition.enabled != 0));
    }
    for (auto& piece : map.releasePieces()) events_->insert(std::move(piece));
    // The tiles come before the population, and occupancy is marked last, once the things stand in
    // the world.
    grid_->copyFromMap(map, 0, 0, map.width(), map.height());
    populateLevel(populationSourceOf(map), *this, *world_, 0, 0, 0);
    world_->markOccupiedCells();
    // The level has three sheet slots, so a larger count would run past them in loadAnimTiles and
    // the rotation.
    animTileCount = std::min(map.animTileCount, 3);
    for (int i = 0; i < 3; ++i) animTiles[i] = map.animTiles[i];
}

// Must run before the first loadStep. It gathers the type lists that loadStep empties one by one
// and resets the progress to 0.
void Level::beginLoading(MapHero& hero, std::uint32_t seed) {
    Log::writeLine("LEVEL LOADING PROCEDURE INITIALIZED");
    services().onLevelLoad(*this);
    services().stopInterfaceSounds();
    // A new light map bakes the fixed lights in as it is made.
    createLightAndSight();
    hero_ = &hero;
    seed_ = seed;
    world_->bindHero(hero);
    services().attachActions(*this);
    objectTypes.clear();
    monsterTypes.clear();
    effectKinds.clear();
    world_->collectObjectTypes(objectTypes);
    world_->collectMonsterTypes(monsterTypes);
    world_->collectEffectAndMissileKinds(effectKinds);
    // The totals are fixed now because the lists shrink while loading, and loadBand needs the
    // starting size for its fraction. The item list is neither cleared nor collected here; it is
    // counted as it stands.
    loadProgress = 0;
    objectTotal = static_cast<std::int32_t>(objectTypes.size());
    monsterTotal = static_cast<std::int32_t>(monsterTypes.size());
    effectTotal = static_cast<std::int32_t>(effectKinds.size());
    itemTotal = static_cast<std::int32_t>(itemGraphics.size());
}

// This and the next two give the service calls one common signature, so that loadBand can take any
// of them as a member pointer.
void Level::loadItem(std::int32_t id) {
    services().loadItemGraphics(id);
}
void Level::loadEffect(std::int32_t kind) {
    services().loadMissileGraphics(kind);
}
void Level::loadObject(std::int32_t id) {
    services().loadObjectGraphics(id);
}

// Loads one resource from the back of the list and answers the new progress, or -1 for an empty
// list. With base 15, width 5 and four items the answers are 16, 17, 18 and 20, fractions being
// cut off.
std::int32_t Level::loadBand(std::vector<std::int32_t>& list, std::int32_t total, std::int32_t base,
                             std::int32_t width, const char* what,
                             void (Level::*load)(std::int32_t)) {
    char line[96];
    if (list.empty()) {
        std::snprintf(line, sizeof line, "Finished loading %s resources", what);
        Log::writeLine(line);
        return -1;
    }
    const std::int32_t id = list.back();
    list.pop_back();
    (this->*load)(id);
    std::snprintf(line, sizeof line, "Loading %i %s resource", id, what);
    Log::writeLine(line);
    const std::int32_t done = total - static_cast<std::int32_t>(list.size());
    // The last resource gives exactly 1.0, so the answer reaches the end of the band and the next
    // loadStep skips it. The -1 answer thus serves lists that were empty from the start.
    const double part = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
    return base + static_cast<std::int32_t>(width * part);
}

// Does one piece of work per call and answers the progress in percent; the caller repeats it until
// it gets 100. The stored progress selects the band, and further calls after 100 do nothing.
std::int32_t Level::loadStep() {
    if (loadProgress >= 100) return 100;
    // Happens once, since the tileset step below moves the progress to 10 in the same call.
    if (loadProgress == 0) {
        twoEmptyLines();
        char line[96];
        std::snprintf(line, sizeof line, "LOADING OF %i LEVEL STARTED. SEED = %u", number, seed_);
        Log::writeLine(line);
    }
    if (loadProgress < 10) {
        tileTextures = services().loadTileset(dungeonType, paletteVariant);
        Log::writeLine("Loading tileset resources");
        loadProgress = 10;
        return loadProgress;
    }
    if (loadProgress < 15) {
        // The same two types for which LevelMap sets up a default animated sheet.
        if (dungeonType == 3 || dungeonType == 4) loadAnimTiles();
        Log::writeLine("Loading animtileset resources");
        services().restoreBasePalette();
        loadProgress = 15;
        return loadProgress;
    }
    if (loadProgress < 20) {
        const std::int32_t p = loadBand(itemGraphics, itemTotal, 15, 5, "item", &Level::loadItem);
        if (p >= 0) return loadProgress = p;
        // An empty list does not cost a call: control falls through to the next band.
        loadProgress = 20;
    }
    if (loadProgress < 40) {
        const std::int32_t p =
            loadBand(effectKinds, effectTotal, 20, 20, "effect", &Level::loadEffect);
        if (p >= 0) return loadProgress = p;
        loadProgress = 40;
    }
    if (loadProgress < 50) {
        const std::int32_t p =
            loadBand(objectTypes, objectTotal, 40, 10, "object", &Level::loadObject);
        if (p >= 0) return loadProgress = p;
        loadProgress = 50;
    }
    if (loadProgress < 99) {
        if (!monsterTypes.empty()) {
            const std::int32_t type = monsterTypes.back();
            monsterTypes.pop_back();
            services().loadMonsterGraphics(type);
            logf("Loading %i monster resource", type);
            // With four types the answers are 62, 74, 86 and 99. Since the stored value remains
            // 50, the call after the last type enters this band again, finds the list empty and
            // goes on to the binding.
            const std::int32_t done = monsterTotal - static_cast<std::int32_t>(monsterTypes.size());
            // The stored progress stays at the band's start until every type is loaded.
            return 50 + static_cast<std::int32_t>(
                            49 * (static_cast<double>(done) / static_cast<double>(monsterTotal)));
        }
        loadProgress = 99;
        Log::writeLine("Finished loading monster resources");
    }
    // Reached once the graphics lists are empty. Entities are bound before the onload events run,
    // and sight follows the events so that it sees the map they leave behind.
    bindAll();
    loadProgress = 100;

    Log::writeLine("Processing onload level events");
    if (hero_) finishLoading(*hero_);
    Log::writeLine("Finished processing onload level events");
    Log::writeLine("Enabling interface action handler");
    services().enableInterfaceActions();
    Log::writeLine("Initial sight update");
    if (sight_ && hero_) sight_->update(hero_->cell());
    // The flags change last, so the level does not yet count as loaded while its onload events
    // run.
    state = static_cast<std::uint8_t>((state & ~kLevelUnloaded) | kLevelLoaded);
    Log::writeLine("LOADING COMPLETE");
    twoEmptyLines();
    return 100;
}

// A line is logged ahead of each group, so the last one written names the group being bound when a
// load stops here.
void Level::bindAll() {
    Log::writeLine("Binding objects to level");
    world_->bindObjects();
    Log::writeLine("Binding monsters to level");
    world_->bindMonsters();
    Log::writeLine("Binding portals to level");
    world_->bindPortals();
    Log::writeLine("Binding effects to level");
    world_->bindEffects();
    Log::writeLine("Binding missiles to level");
    world_->bindMissiles();
    Log::writeLine("Binding players to level");
    world_->registerHeroTarget();
    Log::writeLine("Binding npcs to level");
    world_->bindTowners();
}

// Slots beyond animTileCount are set to null, so no sheet from an earlier load remains in them.
void Level::loadAnimTiles() {
    for (std::int32_t i = 0; i < 3; ++i) {
        animSheets[i] = nullptr;
        if (i >= animTileCount) continue;
        const AnimTileEntry& entry = animTiles[i];
        animSheets[i] =
            services().loadBlockTexture(entry.mode, dungeonType, dungeonType, entry.firstVariant,
                                        entry.secondVariant, entry.checkerboard);
    }
}

// Equipment is rescanned first, so the onload events meet a hero whose requirements are already
// settled.
void Level::finishLoading(MapHero& hero) {
    Log::writeLine("started equipment requirement scan");
    services().rescanEquipment(hero);
    Log::writeLine("finished equipment requirement scan");
    Log::writeLine("Started event processing");
    runOnloadEvents(hero);
    Log::writeLine("Finished event processing");
}

void Level::unload() {
    // Makes a second unload harmless, as hero and loaded flag are both cleared below. A level
    // whose loading began but did not finish has a hero and is still taken down.
    if (!isLoaded() && !hero_) return;
    twoEmptyLines();
    logf("UNLOADING OF %i LEVEL STARTED", number);
    // Has to come first, because it reads the hero's quest state.
    runLeaveChecks();
    world_->unbindHero();
    services().detachActions();
    // After the world has let go of the hero: its monsters still give back their lights.
    lights_.reset();
    sight_.reset();
    services().clearLevelCaches();
    hero_ = nullptr;
    state = static_cast<std::uint8_t>((state & ~kLevelLoaded) | kLevelUnloaded);
    Log::writeLine("UNLOADING COMPLETE");
    twoEmptyLines();
}

void Level::runLeaveChecks() {
    // Applies to level 24 once event 13 is no longer held, which is the case after it has fired
    // and been dropped.
    if (number != 24 || !hero_ || events_->contains(13)) return;
    // Either bit is enough: states 2, 4 and 6 advance the quest, while 1 and 8 do not.
    if (hero_->questState(1) & 0x06) hero_->advanceQuest(1);
}

// An unknown id yields an enabled transition on row 0 instead of a failure, so callers cannot tell
// a miss from the answer alone.
LevelTransition Level::findTransition(std::int32_t id) const {
    auto it = transitions_.find(id);
    if (it != transitions_.end()) return it->second;
    LevelTransition fallback;
    fallback.record = &transitions::row(0);
    fallback.enabled = 1;
    return fallback;
}

bool Level::collectActiveTransitions(std::vector<LevelTransition>& out) const {
    for (const auto& entry : transitions_) {
        const LevelTransition& t = entry.second;
        // The world is asked, not the stored enabled field, because events open and close
        // transitions in the world without touching this table.
        if (world_->transitionEnabledAt(TilePoint{t.x, t.y})) out.push_back(t);
    }
    // Entries are appended, so the answer is also true when the list came in with something in it.
    return !out.empty();
}

// Changes the table alone; the areas the constructor gave to the world stay as they are.
void Level::setTransition(std::int32_t id, const LevelTransition& entry) {
    transitions_[id] = entry;
}

void Level::removeTransition(std::int32_t id) {
    transitions_.erase(id);
}

// Answers "NA" when no hero is bound or the id belongs to someone else.
std::string Level::heroNameFor(std::int32_t ownerId) const {
    if (!hero_ || ownerId != hero_->entityRef().id) return "NA";
    std::string name;
    hero_->displayName(name);
    return name;
}
