// The renderers' view of the level in play: cells, AMP records, light, sight, camera and hero
// come from the level, the entity lists from the world's visible lists with what decides their
// draw items, and a renderer over it draws each cell's own piece where the grid puts it.
#include <gtest/gtest.h>

#include "app/wiring/PlayLevelScene.h"
#include "hero/Player.h"
#include "render/SceneDoubles.h"
#include "render/TypeRenderers.h"
#include "render/base/Camera.h"
#include "world/LightMap.h"
#include "world/TileGrid.h"
#include "world/WorldFixture.h"

namespace {

using namespace testsupport;

// Puts a PlayLevelScene over the fixture's level and world, with the singleton hero bound at cell
// (10, 10). Tests change the level, world, camera or hero directly and then read the result back
// through the scene.
class PlayLevelSceneTest : public WorldFixture {
  protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Player& hero = Player::instance();
        hero.cell = {10, 10};
        hero.animationMode = 0;
        bindHero();
        // The scene is built on the level and the world, so both must exist already, and the base
        // SetUp has to run first.
        scene = std::make_unique<PlayLevelScene>(*level, Camera::instance(), nullptr, world.get());
    }
    void TearDown() override {
        // The scene goes before the level and world it was built on are torn down.
        scene.reset();
        world->unbindHero();
        // One test leaves the singleton hero in his dead state, which would otherwise reach the
        // tests after it.
        Player::instance().animationMode = 0;
        WorldFixture::TearDown();
    }
    // Gives the scene's entry for an entity, or null when the list lacks it. The pointer leads
    // into scratch and is good only until the next call, so finish with one result before asking
    // for another.
    const SceneEntity* find(SceneList list, const Entity* e) {
        scratch.clear();
        scene->entities(list, scratch);
        for (const SceneEntity& s : scratch)
            if (s.entity == e) return &s;
        return nullptr;
    }

    std::unique_ptr<PlayLevelScene> scene;
    // A member rather than a local, so that the entry find() returns outlives the call.
    std::vector<SceneEntity> scratch;
};

TEST_F(PlayLevelSceneTest, CellsTablesLightSightCameraAndHeroComeFromTheLevel) {
    // The fixture's room: tile 1 floor inside, tile 2 wall (AMP 2, flags 0x40) around it.
    const TileGrid& grid = level->grid();
    EXPECT_EQ(scene->mapWidth(), grid.widthCells());
    EXPECT_EQ(scene->mapHeight(), grid.heightCells());
    SceneCell cell;
    ASSERT_TRUE(scene->cellAt(3, 4, cell));
    EXPECT_EQ(cell.piece, grid.cellAt(3, 4)->piece);
    EXPECT_EQ(cell.tile, grid.cellAt(3, 4)->tile);
    // For cell (3, 4) this gives left 32 * 1 - 32 = 0 and, below, top 16 * 7 = 112.
    EXPECT_EQ(cell.left, 32 * (4 - 3) - 32);
    EXPECT_EQ(cell.top, 16 * (3 + 4));
    EXPECT_FALSE(scene->cellAt(-1, 4, cell));
    // The height itself is the first row outside, so this checks the far edge just as -1 checks
    // the near one.
    EXPECT_FALSE(scene->cellAt(4, grid.heightCells(), cell));
    EXPECT_EQ(scene->ampType(2), 2);
    EXPECT_EQ(scene->ampFlags(2), 0x40);
    EXPECT_EQ(scene->ampFlags(99), 0);  // past the table
    EXPECT_EQ(scene->isAutomapMarked(0, 0), grid.isAutomapMarked({0, 0}));
    EXPECT_FALSE(scene->isAutomapMarked(-1, 0));

    // Light: the stored value until the cell is brought up to date.
    LightSource lamp;
    lamp.initAt({1.0f, 0.5f, 0.25f}, 4, TileGrid::centreX({6, 6}), TileGrid::centreY({6, 6}), 6, 6,
                0);
    std::int32_t slot = 0;
    ASSERT_TRUE(level->lights()->findFreeStaticSlot(slot));
    ASSERT_TRUE(level->lights()->addLight(slot, lamp));
    // Read after the lamp is added but before the cell is updated, to have a value that the update
    // must change.
    const Color before = scene->light(6, 6);
    scene->updateLight(6, 6);
    const LightColour now = level->lights()->storedAt(6, 6);
    EXPECT_NE(scene->light(6, 6), before);
    EXPECT_EQ(scene->light(6, 6), (Color{now[0], now[1], now[2], 1.0f}));
    level->lights()->removeLight(lamp, slot, true);

    level->sight()->setFlagsAt(5, 7, kSightInLine | kSightReached);
    EXPECT_EQ(scene->visionBits(5, 7), kSightInLine | kSightReached);
    // Outside the grid no sight bits are set, and asking is allowed.
    EXPECT_EQ(scene->visionBits(-3, 7), 0);

    Camera::instance().x = -123;
    Camera::instance().y = 45;
    EXPECT_EQ(scene->cameraX(), -123);
    EXPECT_EQ(scene->cameraY(), 45);
    EXPECT_EQ(scene->heroCellX(), 10);
    EXPECT_EQ(scene->heroCellY(), 10);
    EXPECT_FALSE(scene->heroDead());
    // Death is read from the animation mode alone here; TearDown sets the mode back.
    Player::instance().animationMode = Player::kDeadState;
    EXPECT_TRUE(scene->heroDead());
    EXPECT_FALSE(scene->worldSlowed());
    world->slowDownMs = 300;
    EXPECT_TRUE(scene->worldSlowed());
}

TEST_F(PlayLevelSceneTest, EntitiesComeFromTheVisibleListsWithTheirDrawState) {
    // This monster gets a stone state, a running slow timer and a light slot, which together must
    // give the three flag bits checked below. The dead one gets none of them and must show 0.
    auto* stone = new RecordingMonster(1, {8, 8});
    stone->state = Monster::kStoneState;
    stone->slowTimer = 5;
    stone->lightSlot = 3;
    auto* dead = new RecordingMonster(1, {9, 9});
    dead->flags |= Monster::kDead;
    auto* chest = new RecordingObject({7, 7}, 41);
    auto* towner = new RecordingTowner({11, 11}, 1);
    auto* missile = new RecordingMissile({10, 9});
    missile->previousCell = {10, 8};  // on its way
    world->add(0, stone);
    world->add(0, dead);
    world->add(0, chest);
    world->add(0, towner);
    world->add(0, missile);
    // The scene reads the world's visible lists, so the entities are looked up only after the
    // world has run an update with them in it.
    world->update(1);

    const SceneEntity* s = find(SceneList::Monsters, stone);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->flags, 0x40 | 0x80 | 0x100);
    EXPECT_TRUE(s->alive);
    EXPECT_EQ(s->id, stone->entityId);
    EXPECT_EQ(s->cellX, 8);
    const SceneEntity* d = find(SceneList::Monsters, dead);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->alive);
    EXPECT_EQ(d->flags, 0);
    const SceneEntity* o = find(SceneList::Objects, chest);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->objectType, 41);
    EXPECT_EQ(o->layer, chest->drawLayer());
    EXPECT_NE(find(SceneList::Towners, towner), nullptr);
    const SceneEntity* m = find(SceneList::Missiles, missile);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->hasTexture);  // no sheet: the renderer leaves it out
    // The hero is listed under his presence entity, not under the Player object, while the id is
    // the player's own.
    const SceneEntity* h = find(SceneList::Hero, &Player::instance().presence);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->cellX, 10);
    EXPECT_EQ(h->id, Player::instance().entityId);
}

// Checks the drawing backwards: each recorded draw is turned from canvas position to cell, and
// that cell must hold the piece drawn. An error in position or in frame therefore shows up as a
// mismatch.
TEST_F(PlayLevelSceneTest, ARendererOverTheLevelDrawsEachCellsPieceWhereTheGridPutsIt) {
    level->dungeonType = 1;
    // Lays a row of ten wall tiles through the room, so that enough whole pieces come into view.
    for (int tx = 0; tx < 10; ++tx) level->grid().refreshTileCells(tx, 2, 0xF, kWallTile);
    // A camera at (-400, -100) shifts the drawing by +400 and +100, which the sums below take off
    // again.
    Camera::instance().x = -400;
    Camera::instance().y = -100;
    // Pieces 0..12 of the fixture's tiles; the wall pieces stand whole.
    TileSheets sheets = rendertest::sizedSheets(13, 160, {{5, 3}, {6, 3}, {7, 3}, {8, 3}});
    rendertest::RecordingDrawer drawer;
    std::unique_ptr<LevelRenderer> renderer = makeLevelRenderer(*scene, sheets, drawer);
    ASSERT_TRUE(renderer);
    renderer->drawWorld();
    int floors = 0, walls = 0;
    for (const rendertest::Draw& draw : drawer.draws) {
        if (draw.sheet == sheets.floorSheet.get()) {
            // Back from the canvas to the cell: left 32 (y - x) - 32, top 16 (x + y).
            const int sum = (draw.y - 100) / 16, difference = (draw.x - 400 + 32) / 32;
            // Cell (3, 4) has left 0 and top 112 and is drawn at (400, 212). That gives sum 112 /
            // 16 = 7 and difference 32 / 32 = 1, hence x = 3 and y = 4.
            const int x = (sum - difference) / 2, y = (sum + difference) / 2;
            const TileCell* cell = level->grid().cellAt(x, y);
            ASSERT_NE(cell, nullptr) << draw.x << "," << draw.y;
            EXPECT_EQ(draw.frame, cell->piece) << x << "," << y;
            ++floors;
        } else if (draw.sheet == sheets.wholeSheet.get()) {
            // Whole pieces stand 128 pixels above their cell.
            const int sum = (draw.y + 128 - 100) / 16, difference = (draw.x - 400 + 32) / 32;
            // The same cell's whole piece is drawn at y 212 - 128 = 84; adding the 128 back gives
            // sum 7 again.
            const int x = (sum - difference) / 2, y = (sum + difference) / 2;
            const TileCell* cell = level->grid().cellAt(x, y);
            ASSERT_NE(cell, nullptr) << draw.x << "," << draw.y;
            EXPECT_EQ(cell->tile, kWallTile) << x << "," << y;
            // Whole pieces have their own numbering in their sheet, so the frame is looked up by
            // piece instead of being the piece number.
            EXPECT_EQ(draw.frame, sheets.wholeFrameOfPiece[cell->piece]) << x << "," << y;
            ++walls;
        }
    }
    // The loop would pass with nothing drawn, so these lower bounds make sure both kinds were
    // really seen.
    EXPECT_GT(floors, 100);
    EXPECT_GT(walls, 10);
}

}  // namespace
