// Everything that exists on the level in play apart from the tiles: dungeon objects,
// monsters, missiles, map effects, ground items, town people, portals, transition areas and
// the hero as a target, each known by the interface the world asks it through. Each kind of
// entity is one entity list: an owning list, a pending list for what is made while an update
// runs, and a visible list rebuilt from the sight map at each update.
#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "common/EntityRef.h"
#include "common/TilePoint.h"
#include "world/EntityList.h"
#include "world/PointerArray.h"

class GroundItem;
class Level;
class MapEffect;
class MapHero;
class MapMissile;
class MapMonster;
class MapObject;
class MapTowner;
class TileGrid;
class VisionMap;
struct LevelTransition;
struct TileCell;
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
extern MapMonster* HoveredMonster;
// The difficulty (0..3) the monster code reads, published by the world of the level.
extern std::int32_t CurrentDifficulty;

class World {
  public:
    // Adder flag bits.
    static constexpr std::uint8_t kBind = 1;
    static constexpr std::uint8_t kPending = 2;

    // Services and factory may be null: the defaults answer then.
    World(Level& level, WorldServices* services = nullptr, EntityFactory* factory = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Level& level() { return level_; }
    TileGrid& grid() { return grid_; }
    WorldServices& services() { return *services_; }
    EntityFactory& factory() { return *factory_; }

    // Adding: with kPending into the kind's pending list, else into its own list, bound to the
    // level at once with kBind where the kind joins bound (a monster also takes the world's
    // power). The count of the list it joined.
    std::int32_t add(std::uint8_t flags, MapObject* object);
    std::int32_t add(std::uint8_t flags, MapMonster* monster);
    std::int32_t add(std::uint8_t flags, MapTowner* towner);
    std::int32_t add(std::uint8_t flags, MapMissile* missile);
    std::int32_t add(std::uint8_t flags, MapEffect* effect);
    void addTransitionArea(TransitionArea* area);
    // Puts an item on the ground: on the cell itself with exact, else on the nearest free
    // cell reachable without crossing any SOL bit. False (the caller keeps the item) when
    // the item is null or no cell was found.
    bool dropItem(GroundItem* item, TilePoint cell, bool exact, bool silent);

    // Removing.
    void removeTownerByType(std::int32_t type);
    // Puts the first town person of the type on a half-cell; false when there is none.
    bool moveTownerByType(std::int32_t type, TilePoint cell);
    void removePlayerAt(TilePoint cell);
    // A summoned ally joins the hero among the players the monsters look for.
    void addPlayer(HitTarget* player) { players_.push(player); }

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
    void bindHero(MapHero& hero);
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
    static std::int32_t floodLoad(std::int32_t count) { return ::floodLoad(count); }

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
    HitTarget* findNearestPlayer(const MapMonster* filter, TilePoint cell, std::int32_t range);
    bool touchPlayerAt(const HitRecord& hit, TilePoint cell);
    void collectEntitiesAround(TilePoint centre, std::vector<TilePoint>& cells, std::int32_t rings,
                               std::int32_t maxCount, std::uint32_t excludeMask);
    void collectEntitiesAroundAlt(TilePoint centre, std::vector<TilePoint>& cells,
                                  std::int32_t rings, std::int32_t maxCount);

    // The lists, as the renderers and tests read them.
    const EntityList<MapObject>& objects() const { return objects_; }
    const EntityList<MapMonster>& monsters() const { return monsters_; }
    // The living monsters in view but out of the line of sight, listed while the hero code's
    // switch asks for them.
    const PointerArray<MapMonster>& dimMonsters() const { return dimMonsters_; }
    const EntityList<MapMissile>& missiles() const { return missiles_; }
    const EntityList<MapEffect>& effects() const { return effects_; }
    const EntityList<GroundItem>& groundItems() const { return groundItems_; }
    const EntityList<MapTowner>& towners() const { return towners_; }
    const std::map<std::int32_t, Portal*>& portals() const { return portals_; }
    const PointerArray<Portal>& visiblePortals() const { return visiblePortals_; }
    const PointerArray<HitTarget>& players() const { return players_; }
    const PointerArray<TransitionArea>& transitionAreas() const { return transitionAreas_; }
    const std::vector<std::int32_t>& monsterTypePool() const { return monsterTypePool_; }
    const std::map<EntityKey, HitTarget*>& targets() const { return targets_; }
    const std::map<EntityKey, HitTarget*>& occupants() const { return occupants_; }
    std::size_t pendingAreaEvents() const { return areaEvents_.size(); }
    MapHero* hero() const { return hero_; }
    VisionMap* sight() const { return sight_; }

    EntityRef hovered{0, -1, false};
    std::int32_t slowDownMs = 0;
    std::int32_t slowDownPercent = 0;
    std::int32_t deadMonsters = 0;

  private:
    // "Seen": in the view area and in the line of sight.
    bool isSeen(TilePoint cell) const;
    bool inView(TilePoint cell) const;
    void forgetGroundItem(GroundItem* item);
    template <class T>
    std::int32_t join(EntityList<T>& list, std::uint8_t flags, T* entity);

    Level& level_;
    TileGrid& grid_;
    WorldServices* services_;
    EntityFactory* factory_;
    VisionMap* sight_ = nullptr;
    MapHero* hero_ = nullptr;
    bool labelsBound_ = false;

    EntityList<MapObject> objects_{Joining::Bound};
    std::map<std::int32_t, Portal*> portals_;
    PointerArray<Portal> visiblePortals_{32, Growth::Double};
    EntityList<MapMonster> monsters_{Joining::Bound};
    PointerArray<MapMonster> dimMonsters_{32, Growth::Double};
    EntityList<MapMissile> missiles_{Joining::Flooded};
    EntityList<MapEffect> effects_{Joining::Flooded};
    // Items never wait to join: they are dropped straight onto the map.
    EntityList<GroundItem> groundItems_{Joining::Bound};
    EntityList<MapTowner> towners_{Joining::Bound};
    std::vector<AreaEvent> areaEvents_;
    PointerArray<HitTarget> players_{128, Growth::OneAndHalf};
    std::map<EntityKey, HitTarget*> targets_;
    // The cells refreshCellTargets gave a target: the next refresh clears these, not the map.
    std::vector<TileCell*> targetedCells_;
    std::map<EntityKey, HitTarget*> occupants_;
    PointerArray<TransitionArea> transitionAreas_{128, Growth::OneAndHalf};
    std::vector<std::int32_t> monsterTypePool_;
    std::int32_t monsterPower_ = 0;
};
