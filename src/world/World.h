// Everything that exists on the level in play apart from the tiles: dungeon objects,
// monsters, missiles, map effects, ground items, town people, portals, transition areas and
// the hero as a target. Each kind has an owning list, a pending list for what is made while
// an update runs, and visible lists rebuilt from the sight map at each update.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/base/EntityRef.h"
#include "app/base/TilePoint.h"
#include "world/PointerArray.h"

class Level;
class TileGrid;
class VisionMap;
class Player;
class DungeonObject;
class Monster;
class Missile;
class MapEffect;
struct LevelTransition;
class ITM_BASE;
class Towner;
class Portal;
class TransitionArea;
class HitTarget;
class Entity;
class EntityFactory;
class WorldServices;
struct HitRecord;

struct AreaEvent {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    std::int32_t radius = 0;
    std::int32_t type = 0;
    std::int32_t d0 = 0;
    std::int32_t d1 = 0;
    std::int32_t d2 = 0;
};

// Keys compare by kind and id; the flag is not part of the key.
struct EntityKey {
    std::int32_t kind;
    std::int32_t id;
    explicit EntityKey(const EntityRef& ref) : kind(ref.kind), id(ref.id) {}
    bool operator<(const EntityKey& o) const { return kind != o.kind ? kind < o.kind : id < o.id; }
};

class World;

// The world of the level in play, for the town dialogs and the level's last loading step.
struct CurrentWorld {
    std::int32_t active = 0;  // 1 while a hero is bound
    World* world = nullptr;
    static CurrentWorld& instance();
};

// The living, visible monster under the pointer, whose life bar the target bar shows.
extern Monster* HoveredMonster;
// The difficulty (0..3) the monster code reads, published by the world of the level.
extern std::int32_t CurrentDifficulty;

class World {
  public:
    // Adder flag bits.
    static constexpr std::uint8_t kBind = 1;
    static constexpr std::uint8_t kPending = 2;
    static constexpr std::int32_t kMissileFloodSize = 2500;

    // Services and factory may be null: the defaults answer then.
    World(Level& level, WorldServices* services = nullptr, EntityFactory* factory = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Level& level() { return level_; }
    TileGrid& grid() { return grid_; }
    WorldServices& services() { return *services_; }
    EntityFactory& factory() { return *factory_; }

    // Adding.
    bool addObject(std::uint8_t flags, DungeonObject* object);
    bool addMonster(std::uint8_t flags, Monster* monster);
    std::int32_t addTowner(Towner* towner, std::uint8_t flags);
    std::int32_t addMissile(std::uint8_t flags, Missile* missile);
    std::int32_t addEffect(std::uint8_t flags, MapEffect* effect);
    void addTransitionArea(TransitionArea* area);
    // Puts an item on the ground: on the cell itself with exact, else on the nearest free
    // cell reachable without crossing any SOL bit. False (the caller keeps the item) when
    // the item is null or no cell was found.
    bool dropItem(ITM_BASE* item, TilePoint cell, bool exact, bool silent);

    // Removing.
    void removeTownerByType(std::int32_t type);
    // Puts the first town person of the type on a half-cell; false when there is none.
    bool moveTownerByType(std::int32_t type, TilePoint cell);
    void removePlayerAt(TilePoint cell);

    // Portals, owned by the map under their id.
    void registerPortal(std::int32_t id, Portal* portal);
    void closePortal(std::int32_t id);
    void deletePortal(std::int32_t id);
    // A town portal of the entry, bound and kept under the id (replacing one of that id).
    void createTownPortal(std::int32_t portalId, const LevelTransition& entry);
    // The quest levels' portals -1..-6 at their transitions; any other id opens nothing.
    bool openPortal(std::int32_t portalId);
    // Level 2's tiles 166..174 open portal -3, level 15's tiles 84..87 portal -5.
    bool openPortalOnQuestTile(TilePoint cell);

    // Transition areas.
    void enableTransitionAt(TilePoint cell);
    void disableTransitionAt(TilePoint cell);
    bool transitionEnabledAt(TilePoint cell) const;

    // Targets and occupants.
    bool registerTarget(const EntityRef& key, HitTarget* target);
    bool unregisterTarget(const EntityRef& key);
    bool registerOccupant(HitTarget* occupant, const EntityRef& key);
    bool unregisterOccupant(const EntityRef& key);
    void registerHeroTarget();

    void queueAreaEvent(TilePoint cell, std::int32_t radius, std::int32_t type, std::int32_t d0,
                        std::int32_t d1, std::int32_t d2);
    void queueAreaEventFromRecord(const AreaEvent& event) { areaEvents_.push_back(event); }

    void setMonsterPower(std::int32_t power);
    std::int32_t monsterPower() const { return monsterPower_; }

    // Level lifecycle.
    void bindHero(Player& hero);
    void unbindHero();
    void collectObjectTypes(std::vector<std::int32_t>& out) const;
    void collectMonsterTypes(std::vector<std::int32_t>& out) const;
    void collectEffectAndMissileKinds(std::vector<std::int32_t>& out) const;
    void bindObjects();
    void bindMonsters();
    void bindPortals();
    void bindEffects();
    void bindMissiles();
    void bindTowners();
    void markOccupiedCells();

    // One tick of logic time (at most 75 ms) for every entity of the world.
    void update(std::int32_t ms);
    void drainAreaEvents();
    void mergePending();
    void refreshCellTargets(bool withOccupants);
    void updateMissiles(std::int32_t dt);
    void updateEffects(std::int32_t dt);
    void updateMonsters(std::int32_t dt);
    void updateObjects(std::int32_t dt);
    void updatePortalsAndAreas(std::int32_t dt);
    void updateItems(std::int32_t dt);
    void updateTowners(std::int32_t dt);
    // 2500 entries of a list make 100.
    static std::int32_t floodLoad(std::int32_t count);

    // Spawning while the game runs.
    bool spawnObject(std::int32_t objectType, TilePoint cell);
    void spawnEffect(std::int32_t graphicKind, bool forceAnimated, TilePoint cell);
    void buildMonsterTypeList();
    bool spawnRandomMonster(TilePoint cell);
    bool spawnMonster(std::int32_t p0, std::int32_t p1, std::int32_t p2, std::int32_t p3,
                      std::int32_t type, TilePoint cell);
    bool spawnSummon(HitTarget* owner, TilePoint cell);

    // Queries and interaction.
    std::int32_t pickEntitiesAt(EntityRef& result, std::int32_t pointerX, std::int32_t pointerY);
    bool findEntityCell(const EntityRef& ref, TilePoint& cell, std::uint32_t flags);
    void interactWithEntity(const EntityRef& ref, TilePoint cell);
    void operateVisibleObjectAt(const EntityRef& ref, TilePoint cell);
    bool operateObjectAt(TilePoint cell);
    void operateObjectById(std::int32_t linkId);
    bool callObjectsAt(TilePoint cell, std::int32_t eventType);
    bool findTownerCell(std::int32_t type, TilePoint& cell) const;
    bool isHeroNearCraftingStation() const;
    HitTarget* targetAtCell(TilePoint cell);
    HitTarget* findNearestPlayer(const Monster* filter, TilePoint cell, std::int32_t range);
    bool touchPlayerAt(const HitRecord& hit, TilePoint cell);
    void collectEntitiesAround(TilePoint centre, std::vector<TilePoint>& cells, std::int32_t rings,
                               std::int32_t maxCount, std::uint32_t excludeMask);
    void collectEntitiesAroundAlt(TilePoint centre, std::vector<TilePoint>& cells,
                                  std::int32_t rings, std::int32_t maxCount);

    // The lists, as the renderers and tests read them.
    const PointerArray<DungeonObject>& objects() const { return objects_; }
    const PointerArray<DungeonObject>& pendingObjects() const { return pendingObjects_; }
    const PointerArray<DungeonObject>& visibleObjects() const { return visibleObjects_; }
    const std::map<std::int32_t, Portal*>& portals() const { return portals_; }
    const PointerArray<Portal>& visiblePortals() const { return visiblePortals_; }
    const PointerArray<Monster>& monsters() const { return monsters_; }
    const PointerArray<Monster>& pendingMonsters() const { return pendingMonsters_; }
    const PointerArray<Monster>& visibleMonsters() const { return visibleMonsters_; }
    const PointerArray<Monster>& dimMonsters() const { return dimMonsters_; }
    const PointerArray<Missile>& missiles() const { return missiles_; }
    const PointerArray<Missile>& pendingMissiles() const { return pendingMissiles_; }
    const PointerArray<Missile>& visibleMissiles() const { return visibleMissiles_; }
    const PointerArray<MapEffect>& effects() const { return effects_; }
    const PointerArray<MapEffect>& pendingEffects() const { return pendingEffects_; }
    const PointerArray<MapEffect>& visibleEffects() const { return visibleEffects_; }
    const PointerArray<ITM_BASE>& groundItems() const { return groundItems_; }
    const PointerArray<ITM_BASE>& visibleItems() const { return visibleItems_; }
    const PointerArray<Towner>& towners() const { return towners_; }
    const PointerArray<Towner>& pendingTowners() const { return pendingTowners_; }
    const PointerArray<Towner>& visibleTowners() const { return visibleTowners_; }
    const PointerArray<HitTarget>& players() const { return players_; }
    const PointerArray<TransitionArea>& transitionAreas() const { return transitionAreas_; }
    const std::vector<std::int32_t>& monsterTypePool() const { return monsterTypePool_; }
    const std::map<EntityKey, HitTarget*>& targets() const { return targets_; }
    const std::map<EntityKey, HitTarget*>& occupants() const { return occupants_; }
    std::size_t pendingAreaEvents() const { return areaEvents_.size(); }
    Player* hero() const { return hero_; }
    VisionMap* sight() const { return sight_; }

    EntityRef hovered{0, -1, false};
    std::int32_t slowDownMs = 0;
    std::int32_t slowDownPercent = 0;
    std::int32_t deadMonsters = 0;

  private:
    // "Seen": in the view area and in the line of sight.
    bool isSeen(TilePoint cell) const;
    bool inView(TilePoint cell) const;
    void forgetGroundItem(ITM_BASE* item);

    Level& level_;
    TileGrid& grid_;
    WorldServices* services_;
    EntityFactory* factory_;
    VisionMap* sight_ = nullptr;
    Player* hero_ = nullptr;
    bool labelsBound_ = false;

    PointerArray<DungeonObject> objects_{128, Growth::OneAndHalf};
    PointerArray<DungeonObject> pendingObjects_{32, Growth::Double};
    PointerArray<DungeonObject> visibleObjects_{32, Growth::Double};
    std::map<std::int32_t, Portal*> portals_;
    PointerArray<Portal> visiblePortals_{32, Growth::Double};
    PointerArray<Monster> monsters_{128, Growth::OneAndHalf};
    PointerArray<Monster> pendingMonsters_{32, Growth::Double};
    PointerArray<Monster> visibleMonsters_{32, Growth::Double};
    PointerArray<Monster> dimMonsters_{32, Growth::Double};
    PointerArray<Missile> missiles_{128, Growth::OneAndHalf};
    PointerArray<Missile> pendingMissiles_{32, Growth::Double};
    PointerArray<Missile> visibleMissiles_{32, Growth::Double};
    PointerArray<MapEffect> effects_{128, Growth::OneAndHalf};
    PointerArray<MapEffect> pendingEffects_{32, Growth::Double};
    PointerArray<MapEffect> visibleEffects_{32, Growth::Double};
    PointerArray<ITM_BASE> groundItems_{128, Growth::OneAndHalf};
    PointerArray<ITM_BASE> visibleItems_{32, Growth::Double};
    PointerArray<Towner> towners_{128, Growth::OneAndHalf};
    PointerArray<Towner> pendingTowners_{32, Growth::Double};
    PointerArray<Towner> visibleTowners_{32, Growth::Double};
    std::vector<AreaEvent> areaEvents_;
    PointerArray<HitTarget> players_{128, Growth::OneAndHalf};
    std::map<EntityKey, HitTarget*> targets_;
    std::map<EntityKey, HitTarget*> occupants_;
    PointerArray<TransitionArea> transitionAreas_{128, Growth::OneAndHalf};
    std::vector<std::int32_t> monsterTypePool_;
    std::int32_t monsterPower_ = 0;
};
