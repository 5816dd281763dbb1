// The level renderers on a scene of plain data: what the cell pass draws and queues, the order
// the queue hands things out in, wall light and clipping, and each dungeon type's own parts.
#include <gtest/gtest.h>

#include "common/Random.h"
#include "render/MapLabels.h"
#include "render/SceneDoubles.h"
#include "render/TypeRenderers.h"

namespace {

using rendertest::FakeScene;
using rendertest::RecordingDrawer;
using rendertest::RecordingSprites;

// A 40 x 40 map of one floor piece (0) with a left-wall piece (1), a right one (2) and a whole
// one (3) at cells the tests choose.
struct RendererRig {
    // The renderer is handed the scene, the sheets and both recording drawers of this rig, so a
    // rig has to outlive the renderers it makes. The tests declare the rig first, which destroys
    // it last.
    FakeScene scene;
    TileSheets sheets;
    RecordingDrawer drawer;
    RecordingSprites sprites;

    // Tile 5 with piece 0 goes on every cell, so a test states only the cells that differ. Each
    // pair given to sizedSheets names a piece and the kind of wall it gets: 1 for left, 2 for
    // right, 3 for whole.
    RendererRig(int type, int level, int wallHeight = 160)
        : scene(type, level, 40, 40),
          sheets(rendertest::sizedSheets(8, wallHeight, {{1, 1}, {2, 2}, {3, 3}})) {
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y) scene.setTile(x, y, 5, 0);
    }
    // Makes a new renderer at each call, over the same scene and drawers, so what an earlier one
    // recorded is still there. The null check lets a test ask for a type that has no renderer, as
    // type 7 does below.
    std::unique_ptr<LevelRenderer> renderer() {
        std::unique_ptr<LevelRenderer> r = makeLevelRenderer(scene, sheets, drawer);
        if (r) r->setSpriteDrawer(&sprites);
        return r;
    }
    // Draws on the given sheet, in order.
    std::vector<rendertest::Draw> on(const ImageSheet* sheet) const {
        // Sheets are told apart by address, so the pointer must come from this rig's own sheets.
        std::vector<rendertest::Draw> out;
        for (const auto& d : drawer.draws)
            if (d.sheet == sheet) out.push_back(d);
        return out;
    }
};

// Also stands in for towners, objects, missiles, effects and portals. Whatever is not a parameter
// keeps its SceneEntity default, and a test sets markers, layers or split widths afterwards.
SceneEntity monster(int id, int x, int y, int screenY, bool alive = true) {
    SceneEntity e;
    e.id = id;
    e.cellX = x;
    e.cellY = y;
    e.screenY = screenY;
    e.alive = alive;
    return e;
}

TEST(LevelRendererTest, EveryDungeonTypeHasItsRendererAndNoneAboveSix) {
    for (int type = 0; type <= 7; ++type) {
        RendererRig rig(type, 1);
        std::unique_ptr<LevelRenderer> r = rig.renderer();
        // Type 7 is the one that must give null; the continue below then keeps the getters from
        // being called on it.
        EXPECT_EQ(r != nullptr, type <= 6) << type;
        if (!r) continue;
        EXPECT_EQ(r->viewRows(), type >= 1 && type <= 3 ? 55 : 61) << type;
        EXPECT_EQ(r->wallHeight(), type == 0 || type == 4 ? 256 : 160) << type;
        EXPECT_EQ(r->transparency(), type == 1 || type == 2 || type == 4 || type == 5) << type;
    }
}

TEST(LevelRendererTest, SideMarginsFollowTheCanvasWidth) {
    struct Case {
        int width, margin;
    };
    // The margin comes off both ends of the 26 view columns: 5 leaves columns 5 to 20, 3 leaves 3
    // to 22, and 0 leaves them all.
    for (const Case& c : {Case{800, 5}, Case{1024, 3}, Case{1066, 0}}) {
        RendererRig rig(0, 1);
        std::unique_ptr<LevelRenderer> r = rig.renderer();
        r->fitToScreen(c.width, 600);
        EXPECT_EQ(r->sideMargin(), c.margin);
        // The name labels get the world's part of the canvas, above the control panel.
        EXPECT_EQ(MapLabels::instance().viewWidth, c.width);
        EXPECT_EQ(MapLabels::instance().viewHeight, 472);
        EXPECT_EQ(MapLabels::instance().margin, 6);
        r->drawWorld();
        // Every cell visited on the map brings its light up to date, back row first.
        std::vector<std::pair<int, int>> expected;
        // Rebuilds the visiting order from the offsets around cell (10, 10). The view reaches past
        // the map: row 0, column 0 has y offset -26, so y is -16 and the cell must not appear.
        // Comparing whole vectors checks the order as well as the set of cells.
        for (int row = 0; row < 61; ++row) {
            for (int column = c.margin; column < 26 - c.margin; ++column) {
                const int x = 10 + LevelRenderer::viewOffsetX(row, column);
                const int y = 10 + LevelRenderer::viewOffsetY(row, column);
                if (x >= 0 && y >= 0 && x < 40 && y < 40) expected.emplace_back(x, y);
            }
        }
        EXPECT_EQ(rig.scene.lightUpdates, expected) << c.width;
    }
    // Row 26, column 13 is the view's middle, where the offset is zero. The other values pin the
    // first and last cells of a 61-row view.
    EXPECT_EQ(LevelRenderer::viewOffsetX(26, 13), 0);
    EXPECT_EQ(LevelRenderer::viewOffsetY(26, 13), 0);
    EXPECT_EQ(LevelRenderer::viewOffsetY(0, 0), -26);
    EXPECT_EQ(LevelRenderer::viewOffsetX(60, 25), 5);
    EXPECT_EQ(LevelRenderer::viewOffsetY(60, 25), 29);
}

TEST(LevelRendererTest, TheQueueDrawsByKeyThenScreenYThenIdWithMarkersLast) {
    RendererRig rig(2, 1);
    // Monster 9 has the smallest x and so the smallest key of the four, though it is listed last.
    // Monsters 7, 3 and 5 share a cell, so screenY puts 7 behind the other two and the id puts 3
    // before 5.
    rig.scene.lists[SceneList::Monsters] = {monster(7, 10, 10, 300), monster(3, 10, 10, 200),
                                            monster(5, 10, 10, 200), monster(9, 3, 30, 0)};
    rig.scene.lists[SceneList::Monsters][1].marker = 1;
    SceneEntity towner = monster(40, 2, 2, 0);
    towner.marker = 2;
    rig.scene.lists[SceneList::Towners] = {towner};
    rig.renderer()->drawWorld();
    std::vector<int> order;
    // Packs kind and id into one number, which works while ids stay below 1000: 13040 is kind 13
    // with id 40. The two entries of kind 15 are the markers, which come after all the bodies even
    // though the towner at (2, 2) is the first body drawn.
    for (const DrawItem& item : rig.sprites.items) order.push_back(item.kind * 1000 + item.frame);
    const std::vector<int> expected = {13040, 10009, 10003, 10005, 10007, 15040, 15003};
    EXPECT_EQ(order, expected);
}

TEST(LevelRendererTest, MissilesEffectsAndPortalsOfOneKeyAndRowKeepTheirQueueingOrder) {
    RendererRig rig(2, 1);
    rig.scene.cell(12, 12).vision = 4;  // the missiles' line of sight
    // One cell, layer and row for all; their ids run against the queueing order, so only the
    // running number can keep it. Each carries its place in that order as its screen x.
    int place = 0;
    // Elements of a braced list are evaluated from left to right, so the places follow the lists
    // as written: missiles get 1 and 2, effects 3 to 8, portals 9 and 10. The ids fall all the
    // way, so sorting by id would reverse the result.
    auto at = [&](int id) {
        SceneEntity e = monster(id, 12, 12, 100);
        e.layer = kLayerWall;
        e.screenX = ++place;
        return e;
    };
    rig.scene.lists[SceneList::Missiles] = {at(90), at(80)};
    rig.scene.lists[SceneList::Effects] = {at(60), at(50), at(40), at(30), at(20), at(10)};
    rig.scene.lists[SceneList::Portals] = {at(5), at(1)};
    std::unique_ptr<LevelRenderer> r = rig.renderer();
    r->drawWorld();
    std::vector<int> order;
    for (const DrawItem& item : rig.sprites.items) order.push_back(item.screenX);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The running number is the item count right after each was taken.
    ASSERT_EQ(rig.sprites.items.size(), 10u);
    EXPECT_EQ(rig.sprites.items.back().frame, r->itemCount());
    for (std::size_t i = 1; i < rig.sprites.items.size(); ++i)
        EXPECT_EQ(rig.sprites.items[i].frame, rig.sprites.items[i - 1].frame + 1);
}

TEST(LevelRendererTest, ARendererFitsItselfToTheCanvasItIsBuiltFor) {
    struct Case {
        int width, margin;
    };
    for (const Case& c : {Case{800, 5}, Case{1024, 3}, Case{1066, 0}}) {
        // Has to be in place before the renderer is made, since nothing here calls fitToScreen and
        // the renderer takes its width while being built.
        rendertest::ScopedCanvasWidth canvas(c.width);
        // Seeded before the renderer is built because the dust is drawn from this generator during
        // construction. The same seed further down replays those numbers.
        crt::srand(11);
        RendererRig rig(5, 33);
        std::unique_ptr<LevelRenderer> r = rig.renderer();
        EXPECT_EQ(r->canvasWidth(), c.width);
        EXPECT_EQ(r->canvasHeight(), 600);
        EXPECT_EQ(r->sideMargin(), c.margin);
        EXPECT_EQ(MapLabels::instance().viewWidth, c.width);
        // The dust is spread over the whole canvas, not over an 800-pixel one.
        auto* t15 = static_cast<Type15Renderer*>(r.get());
        crt::srand(11);
        // Each particle takes four numbers in the order x, y, speed, size. The last two must be
        // drawn even though they are unused here, or the next particle's x would be read from the
        // wrong place in the sequence.
        for (int n = 0; n < Type15Renderer::kDustCount; ++n) {
            const int x = crt::rand();
            const int y = crt::rand();
            crt::rand();  // speed
            crt::rand();  // size
            ASSERT_FLOAT_EQ(t15->dust(n).x, static_cast<float>(x % c.width)) << c.width << " " << n;
            ASSERT_FLOAT_EQ(t15->dust(n).y, static_cast<float>(y % 600)) << c.width << " " << n;
        }
    }
}

TEST(LevelRendererTest, ADeadMonsterSortsOneCellBackUnderItsOwnCellsWalls) {
    RendererRig rig(2, 1);
    rig.scene.setTile(10, 10, 5, 1);  // a left wall on the monster's cell
    rig.scene.setTile(9, 9, 5, 2);    // a right wall on the cell behind
    rig.scene.lists[SceneList::Monsters] = {monster(1, 10, 10, 0, false),
                                            monster(2, 0, 4, 0, false)};
    std::unique_ptr<LevelRenderer> r = rig.renderer();
    r->drawWorld();
    ASSERT_EQ(rig.sprites.items.size(), 2u);
    // The dead at (0, 4) sorts at (-1, 3): before everything, never after the last column.
    EXPECT_EQ(rig.sprites.items[0].frame, 2);
    // Both coordinates drop by one without being held at zero, so the dead monster of (0, 4) gets
    // x = -1 and sorts ahead of the whole map.
    EXPECT_EQ(rig.sprites.items[0].key, sortKey(-1, 3, 3, r->sortStride()));
    EXPECT_EQ(rig.sprites.items[1].key, sortKey(9, 9, 3, r->sortStride()));
    EXPECT_EQ(rig.sprites.items[1].mapX, 10);  // light is still read on its own cell
    const std::vector<rendertest::Draw> left = rig.on(rig.sheets.leftSheet.get());
    const std::vector<rendertest::Draw> right = rig.on(rig.sheets.rightSheet.get());
    ASSERT_EQ(left.size(), 1u);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_GT(r->sortStride(), 0);
    // (9, 9)'s wall key < dead monster key (9, 9, 3) < (10, 10)'s wall key.
    EXPECT_LT(sortKey(9, 9, 1, r->sortStride()), rig.sprites.items[1].key);
    // Layer 3 is above the wall layer 1 within a cell, but the cell counts first. The body
    // therefore covers the walls of (9, 9) and is itself covered by those of (10, 10), the cell it
    // lies on.
    EXPECT_LT(rig.sprites.items[1].key, sortKey(10, 10, 1, r->sortStride()));
}

TEST(LevelRendererTest, SplitObjectsAndEffectsMakeTwoItemsAndMissilesNeedLineOfSight) {
    RendererRig rig(2, 1);
    // Object type 50 is cut in two at 96: a part with flag 4 keyed one cell back at x = 11, and
    // one with flag 2 at its own x = 12. Type 1 also gives two items, at 13 and 14, but with no
    // split.
    SceneEntity sarcophagus = monster(11, 12, 12, 0);
    sarcophagus.objectType = 50;
    SceneEntity angel = monster(12, 14, 14, 0);
    angel.objectType = 1;
    rig.scene.lists[SceneList::Objects] = {sarcophagus, angel};
    SceneEntity seen = monster(20, 15, 15, 0), unseen = monster(21, 16, 16, 0);
    // Only (15, 15) gets the vision value that lets a missile through, so the one at (16, 16) must
    // leave no item.
    rig.scene.cell(15, 15).vision = 4;
    rig.scene.lists[SceneList::Missiles] = {seen, unseen};
    SceneEntity wall = monster(30, 0, 18, 0);
    wall.splitWidth = 40;
    rig.scene.lists[SceneList::Effects] = {wall};
    rig.renderer()->drawWorld();
    std::vector<std::tuple<int, int, int, int>> items;  // kind, flags, key cell x, split
    // On this 40-wide map, dividing the key by 8 * 40 drops what y and the layer add and leaves
    // the cell's x.
    for (const DrawItem& i : rig.sprites.items)
        items.emplace_back(i.kind, i.flags, i.key / (8 * 40), i.split);
    const std::vector<std::tuple<int, int, int, int>> expected = {
        {11, 4, 0, 40},
        {11, 2, 0, 40},  // the effect's left part keyed at x, the rest at max(0,
                         // x-1)
        {9, 4, 11, 96},
        {9, 2, 12, 96},
        {9, 0x10, 13, 0},
        {9, 0, 14, 0},
        {11, 0, 15, 0}};
    EXPECT_EQ(items, expected);
}

TEST(LevelRendererTest, FloorsAndWallsTakeCornerLightAndTheTownOfLevelZeroNone) {
    RendererRig rig(2, 1);
    rig.scene.cell(10, 9).light = {1.0f, 0.0f, 0.0f, 1.0f};
    rig.scene.cell(10, 10).light = {0.0f, 0.0f, 1.0f, 1.0f};
    rig.scene.setTile(10, 10, 5, 1);
    rig.renderer()->drawWorld();
    bool found = false;
    for (const auto& d : rig.on(rig.sheets.floorSheet.get())) {
        // Picks out the floor of (10, 10) by its place: its 64-pixel box starts 32 left of the
        // cell's middle, and its top is 16 * (10 + 10) = 320.
        if (d.x != 32 * (10 - 10) - 32 || d.y != 16 * 20) continue;
        found = true;
        // A corner is the mean of two cells. Red is (0 + 1) / 2 = 0.5 and blue (1 + 0) / 2 = 0.5
        // at the top left; at the bottom right blue is (1 + 0.5) / 2 = 0.75.
        EXPECT_FLOAT_EQ(d.light.topLeft.red, 0.5f);  // with (x, y - 1)
        EXPECT_FLOAT_EQ(d.light.topLeft.blue, 0.5f);
        EXPECT_FLOAT_EQ(d.light.bottomRight.blue, 0.75f);  // with (x, y + 1) at 0.5
    }
    EXPECT_TRUE(found);
    const auto walls = rig.on(rig.sheets.leftSheet.get());
    ASSERT_EQ(walls.size(), 1u);
    // Tile 5 has no see-through setting here, so its wall stays opaque.
    EXPECT_FLOAT_EQ(walls[0].light.topLeft.alpha, 1.0f);

    RendererRig town(0, 0, 256);
    town.scene.cell(10, 10).light = {0.1f, 0.1f, 0.1f, 1.0f};
    town.renderer()->drawWorld();
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(town.drawer.draws.empty());
    for (const auto& d : town.drawer.draws) EXPECT_FLOAT_EQ(d.light.topLeft.red, 1.0f);
}

TEST(LevelRendererTest, WallsCutAtTheCanvasEdgesKeepTheirVisibleRows) {
    RendererRig rig(2, 1);
    rig.scene.setTile(10, 10, 5, 3);
    // The wall's top is at 16 * 20 - 128 = 192 and the camera at 232, so 40 rows are cut: drawing
    // starts at sheet row 40, at canvas row 0, with 160 - 40 = 120 rows left.
    rig.scene.camY = 16 * 20 - 128 + 40;  // the whole piece's top 40 rows above the canvas
    rig.renderer()->drawWorld();
    auto whole = rig.on(rig.sheets.wholeSheet.get());
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].sy, 40);
    EXPECT_EQ(whole[0].h, 120);
    EXPECT_EQ(whole[0].y, 0);
    EXPECT_EQ(whole[0].w, 64);

    RendererRig low(2, 1);
    low.scene.setTile(10, 10, 5, 3);
    // The camera at -308 puts the top at 192 + 308 = 500, and 600 - 500 leaves 100 rows. Walls are
    // cut at the canvas bottom, not at the panel top of 472.
    low.scene.camY = 16 * 20 - 128 - 500;  // top at canvas row 500
    low.renderer()->drawWorld();
    whole = low.on(low.sheets.wholeSheet.get());
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].sy, 0);
    EXPECT_EQ(whole[0].h, 100);
}

TEST(LevelRendererTest, SeeThroughWallsAndTheColourMaskOfDeathAndSlowness) {
    RendererRig rig(2, 1);
    rig.scene.setTile(10, 10, 6, 1);
    // The settings are kept by tile, not by piece, so the wall is put on tile 6 to leave the
    // others opaque. Together with sightFacing this gives the alpha of 0.7.
    rig.scene.amp[6] = {2, 0};
    rig.scene.sightFacing = true;
    rig.scene.dead = true;
    rig.renderer()->drawWorld();
    auto walls = rig.on(rig.sheets.leftSheet.get());
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_FLOAT_EQ(walls[0].light.topLeft.alpha, 0.7f);
    // The second entry restores all the channels, so what is drawn after the world is not tinted.
    EXPECT_EQ(rig.drawer.masks, (std::vector<std::string>{"r", "rgb"}));
    rig.scene.dead = false;
    rig.scene.slowed = true;
    // The drawer goes on recording across renderers, so the masks of the first pass would
    // otherwise still be at the front.
    rig.drawer.masks.clear();
    rig.renderer()->drawWorld();
    EXPECT_EQ(rig.drawer.masks.front(), "rg");
}

TEST(LevelRendererTest, PiecesPastTheSheetsDrawNothingAndTheQueueStopsAtItsItems) {
    RendererRig rig(2, 1);
    rig.scene.setTile(10, 10, 5, 900);
    std::vector<SceneEntity> many;
    // All on one cell and far more than the queue holds: 8000 are kept and the other 12000 are
    // dropped without stopping the frame.
    for (int i = 0; i < 20000; ++i) many.push_back(monster(i, 5, 5, 0));
    rig.scene.lists[SceneList::Portals] = many;
    std::unique_ptr<LevelRenderer> r = rig.renderer();
    r->drawWorld();
    EXPECT_EQ(r->itemCount(), LevelRenderer::kItemCapacity);
    EXPECT_EQ(rig.sprites.items.size(), 8000u);
    for (const auto& d : rig.on(rig.sheets.floorSheet.get())) EXPECT_LT(d.frame, 8);
}

TEST(Type2RendererTest, SpecialPartsOnlyAtEvenCellsAndShortenedUnderThePanel) {
    RendererRig rig(2, 1);
    rig.scene.setTile(10, 10, 7, 0);
    rig.scene.setTile(11, 12, 7, 0);  // odd x: none
    // Bit 1 alone gives one part, as the second half of this test shows; with bit 8 added there
    // are three.
    rig.scene.amp[7] = {0, 1 | 8};
    std::unique_ptr<LevelRenderer> r = rig.renderer();
    r->drawWorld();
    auto parts = rig.on(rig.sheets.overlaySheet.get());
    ASSERT_EQ(parts.size(), 3u);
    std::vector<int> frames;
    for (const auto& p : parts) frames.push_back(p.frame);
    std::sort(frames.begin(), frames.end());
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4}));

    RendererRig panel(2, 1);
    panel.scene.setTile(10, 10, 7, 0);
    panel.scene.amp[7] = {0, 1};
    // The camera at -308 puts the part's top at row 500, 28 below the panel's top of 472. Its
    // height drops by those 28 rows to 132, not to the 100 rows a wall at this place would keep.
    panel.scene.camY = 16 * 20 - 128 - (472 + 28);  // the part's top 28 rows below the panel top
    panel.renderer()->drawWorld();
    parts = panel.on(panel.sheets.overlaySheet.get());
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].h, 160 - 28);
}

TEST(Type15RendererTest, VoidEdgesAndDustOnlyOnTheirLevels) {
    for (int level : {5, 19, 21, 33}) {
        RendererRig rig(1, level);
        rig.scene.setTile(10, 10, 0, 0);
        // The neighbour shape is used directly as the frame in the extension sheet, so shape 4
        // must come out as frame 4. Cell (10, 11) is void as well but keeps the shape that means
        // no edge.
        rig.scene.cell(10, 10).neighbourShape = 4;
        rig.scene.setTile(10, 11, 0, 0);  // shape -1: nothing
        std::unique_ptr<LevelRenderer> r = rig.renderer();
        auto* t15 = static_cast<Type15Renderer*>(r.get());
        const bool edges = level != 5;
        r->drawWorld();
        auto ext = rig.on(rig.sheets.baseExtSheet.get());
        ASSERT_EQ(ext.size(), edges ? 1u : 0u) << level;
        if (edges) {
            EXPECT_EQ(ext[0].frame, 4);
            EXPECT_EQ(ext[0].y, 16 * 20 + 1);
        }
        EXPECT_EQ(rig.drawer.points.size(), t15->ambientMode() == 1 ? 200u : 0u) << level;
    }
}

TEST(Type15RendererTest, DustFromTheGameGeneratorMovesAndWraps) {
    rendertest::ScopedCanvasWidth canvas(800);
    crt::srand(7);
    RendererRig rig(5, 33);
    std::unique_ptr<LevelRenderer> r = rig.renderer();
    auto* t15 = static_cast<Type15Renderer*>(r.get());
    crt::srand(7);
    // Declarators are initialised from left to right, so this reads the numbers in the order the
    // renderer took them.
    const int x = crt::rand(), y = crt::rand(), vx = crt::rand(), size = crt::rand();
    EXPECT_FLOAT_EQ(t15->dust(0).x, static_cast<float>(x % 800));
    EXPECT_FLOAT_EQ(t15->dust(0).y, static_cast<float>(y % 600));
    // The remainder runs from 0 to 99, so the speed is never below 0.02 and the size stays from
    // 1.5 up to 2.49.
    EXPECT_FLOAT_EQ(t15->dust(0).vx, (vx % 100) / 600.0f + 0.02f);
    EXPECT_FLOAT_EQ(t15->dust(0).size, (size % 100) / 100.0f + 1.5f);
    // After many steps x must still lie in the half-open range from 0 to 800, the same range the
    // starting x % 800 gives.
    for (int i = 0; i < 1000; ++i) r->advanceAnimation(100);
    for (int n = 0; n < Type15Renderer::kDustCount; ++n) {
        EXPECT_GE(t15->dust(n).x, 0.0f);
        EXPECT_LT(t15->dust(n).x, 800.0f);
    }
}

TEST(Type15RendererTest, SpecialPartsByTileAndTwoLitStrips) {
    RendererRig rig(1, 1);
    rig.scene.setTile(10, 10, 120, 0);
    rig.scene.amp[120] = {0, 4 | 8};
    // Tile 206 has all four low bits set and must still draw nothing, so the tile number decides
    // here and not the bits alone.
    rig.scene.setTile(12, 12, 206, 0);
    rig.scene.amp[206] = {0, 15};
    rig.renderer()->drawWorld();
    auto strips = rig.on(rig.sheets.overlaySheet.get());
    ASSERT_EQ(strips.size(), 4u);  // tile 206 has none; two parts in two strips each
    std::vector<std::pair<int, int>> frameColumns;
    for (const auto& s : strips) frameColumns.emplace_back(s.frame, s.sx);
    std::sort(frameColumns.begin(), frameColumns.end());
    // Each part is drawn as a left strip from sheet column 0 and a right one from column 32, which
    // lets the two be lit separately.
    EXPECT_EQ(frameColumns, (std::vector<std::pair<int, int>>{{0, 0}, {0, 32}, {2, 0}, {2, 32}}));
    for (const auto& s : strips) EXPECT_EQ(s.w, 32);
}

TEST(Type36RendererTest, BackSortedPiecesSortWithTheCellBehindAndAnimatedFloorsGoUnder) {
    FakeScene scene(3, 1, 40, 40);
    TileSheets sheets = rendertest::sizedSheets(100, 160, {{1, 1}, {55, 3}});
    // Piece 1 already has a left half; this gives it a right one too, so both halves of a
    // back-sorted piece are tested.
    sheets.rightFrameOfPiece[1] = 0;
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) scene.setTile(x, y, 5, 0);
    scene.setTile(10, 10, 5, 1);
    scene.setTile(12, 12, 5, 55);
    auto animated = testsupport::sizedSheet(64, 32, 124);
    scene.animated = animated.get();
    RecordingDrawer drawer;
    std::unique_ptr<LevelRenderer> r = makeLevelRenderer(scene, sheets, drawer);
    r->drawWorld();
    EXPECT_TRUE(Type36Renderer::isBackSorted(1));
    EXPECT_FALSE(Type36Renderer::isBackSorted(2));
    // The animated frame is drawn right before the floor of its cell.
    bool animatedFirst = false;
    // Stops one short of the end because each step also looks at the next draw.
    for (std::size_t i = 0; i + 1 < drawer.draws.size(); ++i) {
        if (drawer.draws[i].sheet == animated.get()) {
            EXPECT_EQ(drawer.draws[i + 1].sheet, sheets.floorSheet.get());
            EXPECT_EQ(drawer.draws[i + 1].frame, 55);
            animatedFirst = true;
        }
    }
    EXPECT_TRUE(animatedFirst);
    // Sorting with the cell behind must change the order and not the place: both halves still
    // stand at 320 - 128 = 192, and each is drawn once.
    int halves = 0;
    for (const auto& d : drawer.draws)
        if (d.sheet == sheets.leftSheet.get() || d.sheet == sheets.rightSheet.get()) {
            EXPECT_EQ(d.y, 16 * 20 - 128);
            ++halves;
        }
    EXPECT_EQ(halves, 2);
}

TEST(Type4RendererTest, MarkedTilesGetAnAnimatedPartAboveTheirFloor) {
    FakeScene scene(4, 1, 40, 40);
    TileSheets sheets = rendertest::sizedSheets(8, 256, {});
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 40; ++y) scene.setTile(x, y, 5, 0);
    scene.setTile(10, 10, 110, 0);
    scene.cell(10, 10).marked = true;
    auto animated = testsupport::sizedSheet(64, 32, 124);
    scene.animated = animated.get();
    RecordingDrawer drawer;
    std::unique_ptr<LevelRenderer> r = makeLevelRenderer(scene, sheets, drawer);
    r->drawWorld();
    std::vector<int> ys;
    for (const auto& d : drawer.draws)
        if (d.sheet == animated.get()) ys.push_back(d.y);
    // One marked cell gives two draws from the animated sheet, in this order: the floor's own at y
    // 320, then the part 52 pixels higher at 268.
    EXPECT_EQ(ys, (std::vector<int>{16 * 20, 16 * 20 - 52}));
}

}  // namespace
