// The renderers' view of the level in play.
#include "app/wiring/PlayLevelScene.h"

#include "render/base/Camera.h"
#include "world/GroundItem.h"
#include "world/Level.h"
#include "world/MapEffect.h"
#include "world/MapHero.h"
#include "world/MapMissile.h"
#include "world/MapMonster.h"
#include "world/MapObject.h"
#include "world/MapTowner.h"
#include "world/Portal.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

// Cells left of or above the map wrap past its width and read as off the grid.
TilePoint pointOf(int x, int y) {
    TilePoint p;
    // The cast is modulo 65536, so x = -1 becomes 65535.
    p.x = static_cast<std::uint16_t>(x);
    p.y = static_cast<std::uint16_t>(y);
    return p;
}

// Fills in what all kinds of entity share; fields of one kind, such as objectType or hasTexture,
// are set by the caller afterwards. The result keeps a pointer to the entity, so it must not be
// used after the entity is gone.
SceneEntity sceneEntity(Entity& e, std::int32_t id) {
    SceneEntity s;
    s.entity = &e;
    s.id = id;
    const TilePoint cell = e.cell();
    s.cellX = cell.x;
    s.cellY = cell.y;
    s.screenX = e.screenX();
    s.screenY = e.screenY();
    s.layer = e.drawLayer();
    s.marker = e.showsMarker();
    s.anchorX = e.anchorX();
    s.anchorY = e.anchorY();
    s.splitWidth = e.splitWidth();
    return s;
}

SceneEntity monsterEntity(MapMonster& m) {
    SceneEntity s = sceneEntity(m, m.entityRef().id);
    // Each state has its own bit, so they combine: a stone monster that holds a light gets 0x40 |
    // 0x80 = 0xC0.
    if (m.isStone()) s.flags |= 0x40;
    if (m.holdsLight()) s.flags |= 0x80;
    if (m.isSlowed()) s.flags |= 0x100;
    s.alive = m.isAlive();
    return s;
}

}  // namespace

PlayLevelScene::PlayLevelScene(Level& level, Camera& camera, MapHero* hero, World* world)
    : level_(level), camera_(camera), hero_(hero), world_(world) {}

World* PlayLevelScene::world() const {
    // The level's world is asked for at each call and not stored, so one that arrives after the
    // scene was built is picked up.
    return world_ ? world_ : level_.world();
}

MapHero* PlayLevelScene::hero() const {
    World* w = world();
    // The hero bound to the world wins. The one given at construction serves only while there is
    // no world or the world has no hero.
    if (w && w->hero()) return w->hero();
    return hero_;
}

int PlayLevelScene::dungeonType() const {
    return static_cast<int>(level_.dungeonType);
}

int PlayLevelScene::levelNumber() const {
    return level_.number;
}

int PlayLevelScene::mapWidth() const {
    return level_.grid().widthCells();
}

int PlayLevelScene::mapHeight() const {
    return level_.grid().heightCells();
}

bool PlayLevelScene::cellAt(int x, int y, SceneCell& out) const {
    const TileCell* cell = level_.grid().cellAt(x, y);
    // When the grid has no such cell, out is left as it was, so callers must check the result
    // before reading it.
    if (!cell) return false;
    out.piece = cell->piece;
    out.tile = cell->tile;
    out.left = cell->left;
    out.top = cell->top;
    return true;
}

std::uint8_t PlayLevelScene::ampType(int tile) const {
    return level_.grid().automapType(tile);
}

std::uint8_t PlayLevelScene::ampFlags(int tile) const {
    return level_.grid().automapFlags(tile);
}

bool PlayLevelScene::isAutomapMarked(int x, int y) const {
    // These two marks are looked up by TilePoint, so the coordinates go through pointOf, while
    // cellAt and isCellFree hand the grid plain ints.
    return level_.grid().isAutomapMarked(pointOf(x, y));
}

bool PlayLevelScene::isAutomapMarkedEmpty(int x, int y) const {
    return level_.grid().isAutomapMarkedEmpty(pointOf(x, y));
}

int PlayLevelScene::automapNeighbourShape(int x, int y) const {
    return level_.grid().automapNeighbourShape(x, y);
}

bool PlayLevelScene::isCellFree(int x, int y, std::uint32_t mask) const {
    return level_.grid().isCellFree(x, y, mask);
}

void PlayLevelScene::updateLight(int x, int y) {
    // Does nothing while the level has no lights; light() answers white for that same case.
    if (LightManager* lights = level_.lights()) lights->lightAt(x, y);
}

Color PlayLevelScene::light(int x, int y) const {
    // Without a light map the level is drawn unlit rather than black.
    LightManager* lights = level_.lights();
    if (!lights) return {1.0f, 1.0f, 1.0f, 1.0f};
    const LightColour c = lights->storedAt(x, y);
    // Only three channels are taken from the stored light. Alpha is fixed at 1, so light changes a
    // colour without making it transparent.
    return {c[0], c[1], c[2], 1.0f};
}

std::uint8_t PlayLevelScene::visionBits(int x, int y) const {
    const VisionMap* sight = level_.sight();
    // Without a sight map no bit is set for any cell.
    return sight ? sight->flagsAt(x, y) : 0;
}

bool PlayLevelScene::isWallFacingSightArea(int wallType, int x, int y) const {
    return level_.isWallFacingSightArea(wallType, x, y);
}

bool PlayLevelScene::isHalfWallFacingSightArea(int ampType, int x, int y) const {
    return level_.isHalfWallFacingSightArea(ampType, x, y);
}

bool PlayLevelScene::isNeighbourInSightArea(int direction, int x, int y) const {
    return level_.isNeighbourInSightArea(direction, x, y);
}

int PlayLevelScene::cameraX() const {
    return camera_.x;
}

int PlayLevelScene::cameraY() const {
    return camera_.y;
}

int PlayLevelScene::heroCellX() const {
    const MapHero* h = hero();
    // The answer is also 0 when there is no hero, so 0 alone does not prove that one stands there.
    return h ? h->cell().x : 0;
}

int PlayLevelScene::heroCellY() const {
    const MapHero* h = hero();
    return h ? h->cell().y : 0;
}

bool PlayLevelScene::heroDead() const {
    const MapHero* h = hero();
    // A missing hero counts as not dead.
    return h && h->isDead();
}

ImageSheet* PlayLevelScene::animatedSheet() const {
    // The cast is not checked at run time, so the first slot must hold an ImageSheet or null.
    return static_cast<ImageSheet*>(level_.animSheets[0]);
}

bool PlayLevelScene::worldSlowed() const {
    const World* w = world();
    return w && w->slowDownMs > 0;
}

void PlayLevelScene::entities(SceneList list, std::vector<SceneEntity>& out) const {
    // The local variable hides the method of the same name, hence the explicit this.
    World* world = this->world();
    // The hero is handled before the test for a world, because hero() can still answer with the
    // one given at construction.
    if (list == SceneList::Hero) {
        MapHero* h = hero();
        // Entries are added at the end and out is never cleared here, so a caller that reuses the
        // vector must empty it first.
        if (h) out.push_back(sceneEntity(*h, h->entityRef().id));
        return;
    }
    if (!world) return;
    switch (list) {
        case SceneList::GroundItems:
            for (GroundItem* item : world->groundItems().visible()) {
                out.push_back(sceneEntity(*item, item->entityRef().id));
            }
            break;
        case SceneList::Monsters:
            for (MapMonster* m : world->monsters().visible()) out.push_back(monsterEntity(*m));
            break;
        case SceneList::InfravisionMonsters:
            for (MapMonster* m : world->dimMonsters()) {
                // These go through sceneEntity and not monsterEntity, so the stone, light and slow
                // bits and the alive field are not filled in.
                out.push_back(sceneEntity(*m, m->entityRef().id));
            }
            break;
        case SceneList::Objects:
            for (MapObject* o : world->objects().visible()) {
                SceneEntity s = sceneEntity(*o, o->entityRef().id);
                s.objectType = o->objectType();
                out.push_back(s);
            }
            break;
        case SceneList::Missiles:
            for (MapMissile* m : world->missiles().visible()) {
                // Missiles, like the effects below, are listed with id 0, so they cannot be told
                // apart by id; the entity pointer still does that.
                SceneEntity s = sceneEntity(*m, 0);
                s.hasTexture = m->texture() != nullptr;
                out.push_back(s);
            }
            break;
        case SceneList::Effects:
            for (MapEffect* e : world->effects().visible()) out.push_back(sceneEntity(*e, 0));
            break;
        case SceneList::Portals:
            // A portal carries its id in a field of its own, while the hero, monsters, items,
            // objects and towners give theirs through entityRef().
            for (Portal* p : world->visiblePortals()) out.push_back(sceneEntity(*p, p->entityId));
            break;
        case SceneList::Towners:
            for (MapTowner* t : world->towners().visible()) {
                out.push_back(sceneEntity(*t, t->entityRef().id));
            }
            break;
        default:
            // A list without a case above adds nothing.
            break;
    }
}
