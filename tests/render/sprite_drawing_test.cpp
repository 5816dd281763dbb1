// The sprite drawing through a recording canvas: which sheet part or point frame each kind
// draws, in which colours, clipped to the canvas; outlines of hovered things; the hero's
// colours, fade, trail and overlays; markers; name labels; the debug view.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/EntityId.h"
#include "render/MapLabels.h"
#include "render/SceneDoubles.h"
#include "render/SpriteDoubles.h"
#include "render/SpriteDrawing.h"
#include "render/TypeRenderers.h"

namespace {

using rendertest::CanvasCall;
using rendertest::FakeScene;
using rendertest::FakeSprite;
using rendertest::RecordingCanvas;
using rendertest::RecordingDrawer;
using rendertest::SizedFrames;

// Channels may differ by 1e-4, so expected values written with four decimals pass: rounding moves
// them by at most 0.00005. EXPECT rather than ASSERT reports each wrong channel, with the label
// and index in the message.
void expectRgba(const Rgba& actual, const Rgba& expected, const std::string& what) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-4f) << what << " [" << i << "]";
}

// A cathedral level of one floor piece, lit at half strength, with its renderer and the sprite
// drawing over a recording canvas.
struct SpriteRig {
    FakeScene scene{1, 2, 40, 40};
    TileSheets sheets = rendertest::sizedSheets(100, 160, {});
    RecordingDrawer drawer;
    RecordingCanvas canvas;
    // Members are destroyed in reverse order, so sprites goes before the renderer, scene and
    // canvas it was built from. Keep that order when adding members.
    std::unique_ptr<LevelRenderer> renderer;
    std::unique_ptr<SpriteDrawing> sprites;
    // The drawing gets the address of this object, so a test can change what is hovered after the
    // rig is built and the next draw sees it.
    EntityId pointer;
    MapLabels labels;

    SpriteRig() {
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y) scene.setTile(x, y, 5, 0);
        renderer = makeLevelRenderer(scene, sheets, drawer);
        // The clipping and centring numbers in the tests rest on this 800 by 600 size.
        renderer->fitToScreen(800, 600);
        sprites = std::make_unique<SpriteDrawing>(*renderer, scene, canvas);
        sprites->setEntityId(&pointer);
        sprites->setMapLabels(&labels);
        renderer->setSpriteDrawer(sprites.get());
        // Id -1 matches none of the ids the tests draw, so nothing is outlined until a test points
        // at something.
        pointer.underPointer = EntityRef{0, -1, false};
    }

    // Builds a queue entry by hand, so a test can call drawSprite without a world pass. The entity
    // id travels in DrawItem::frame, while the picture number comes from FakeSprite::frame. The
    // cell is fixed at (10, 12), which is where tests change the light. Only the sprite's address
    // is kept, so it must outlive the item.
    DrawItem item(FakeSprite& e, int kind, int id, int x, int y, int flags = 0) {
        DrawItem d;
        d.object = &e;
        d.kind = kind;
        d.frame = id;
        d.screenX = x;
        d.screenY = y;
        d.flags = flags;
        d.mapX = 10;
        d.mapY = 12;
        return d;
    }
};

// Each row gives one monster some state flags and checks which canvas call comes out and with
// which colour factors. The sprite has both a sheet and point frames, so the choice between them
// is left to the drawing.
TEST(SpriteDrawingTest, MonsterStateFlagsTintTheSheetOrSwitchToPointTables) {
    struct Case {
        int flags;
        bool lighting;
        const char* what;
        // Compared only in rows that expect "cl2"; the zeros in the sheet rows are never read.
        int mixA, mixB;
        Rgba factors;
    };
    // With lighting on, a plain monster takes the cell's 0.5, and with it off the factor is 1.
    // Flag 0x100 keeps only blue, at 1.1 times the value the row would have without it: 0.5 gives
    // 0.55, and 1.07 gives 1.177.
    const Case cases[] = {
        {0, true, "sheet", 0, 0, {0.5f, 0.5f, 0.5f, 1}},
        {0, false, "sheet", 0, 0, {1, 1, 1, 1}},
        {0x80, true, "sheet", 0, 0, {1.07f, 1.07f, 1.07f, 1}},
        {0x80 | 0x100, true, "sheet", 0, 0, {0, 0, 1.177f, 1}},
        {0x100, true, "sheet", 0, 0, {0, 0, 0.55f, 1}},
        // Seen by infravision: a sheet-drawn monster is pure red whatever its light.
        {0x20, true, "sheet", 0, 0, {1, 0, 0, 1}},
        // Stone needs palette indexes: drawn as points through the stone table twice.
        {0x40, true, "cl2", kStoneColourMix, kStoneColourMix, {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        // A fresh rig per row starts the recorded calls and the sprite counter from zero, so the
        // counts below are exact.
        SpriteRig rig;
        rig.renderer->setLighting(c.lighting);
        auto sheet = testsupport::sizedSheet(96, 128, 16);
        SizedFrames frames(96, 128, 16);
        FakeSprite monster;
        monster.sheet = sheet.get();
        monster.image = &frames;
        monster.frame = 5;
        rig.sprites->drawSprite(rig.item(monster, kDrawMonster, 1001, 100, 200, c.flags));
        // ASSERT leaves the test here if nothing was recorded, as the next line would otherwise
        // read past the end of the vector.
        ASSERT_EQ(rig.canvas.calls.size(), 1u) << c.flags;
        const CanvasCall& call = rig.canvas.calls[0];
        EXPECT_EQ(call.what, c.what) << c.flags;
        expectRgba(call.colour, c.factors, std::to_string(c.flags));
        EXPECT_EQ(call.x, 100);
        EXPECT_EQ(call.y, 200);
        if (call.what == "cl2") {
            EXPECT_EQ(call.mixA, c.mixA);
            EXPECT_EQ(call.mixB, c.mixB);
        } else {
            EXPECT_EQ(call.frame, 5);
            // The recorded flag must be set just when a factor passes 1.01, as with 1.07 and 1.177
            // but not 0.55 or 1. Red and blue are enough to look at, since green is never the
            // largest factor in the table.
            EXPECT_TRUE(call.flag == (c.factors[0] > 1.01f || c.factors[2] > 1.01f)) << c.flags;
        }
        EXPECT_EQ(rig.sprites->spritesDrawn(), 1);
    }
}

// Fills the frame's allowance of 64 point sprites, then draws a 65th in several forms. It moves to
// its sheet only if it has one of more than 8 frames and keeps the plain colour mix; failing
// either, it stays a point sprite whatever the count.
TEST(SpriteDrawingTest, PastSixtyFourPointSpritesAPlainActorWithABigSheetUsesItsSheet) {
    SpriteRig rig;
    auto bigSheet = testsupport::sizedSheet(96, 128, 9);
    auto smallSheet = testsupport::sizedSheet(96, 128, 8);
    SizedFrames frames(96, 128, 9);
    FakeSprite points;
    // A point sprite that also owns a sheet: below the limit the sheet is ignored, which the 64
    // "cl2" calls confirm.
    points.kind = kCl2Points;
    points.image = &frames;
    points.sheet = bigSheet.get();
    // Starts the count at zero, so the loop below lands exactly on the limit.
    rig.sprites->beginFrame();
    for (int i = 0; i < 64; ++i)
        rig.sprites->drawSprite(rig.item(points, kDrawMonster, 2000 + i, 10, 10));
    EXPECT_EQ(rig.sprites->pointSpritesDrawn(), 64);
    EXPECT_EQ(rig.canvas.of("cl2").size(), 64u);

    struct Case {
        int variant;
        ImageSheet* sheet;
        const char* what;
    };
    const Case cases[] = {
        {kPlainColourMix, bigSheet.get(), "sheet"},
        {kPlainColourMix, smallSheet.get(), "cl2"},  // 8 frames are not enough
        {300, bigSheet.get(), "cl2"},                // its colour variant needs the tables
        {kPlainColourMix, nullptr, "cl2"},
    };
    // There is no beginFrame between the rows, so the count stays at 64 or more and each row is
    // judged past the limit.
    for (const Case& c : cases) {
        rig.canvas.calls.clear();
        FakeSprite actor = points;
        actor.variant = c.variant;
        actor.sheet = c.sheet;
        rig.sprites->drawSprite(rig.item(actor, kDrawMonster, 3000, 10, 10));
        ASSERT_EQ(rig.canvas.calls.size(), 1u);
        EXPECT_EQ(rig.canvas.calls[0].what, c.what) << c.variant;
        if (rig.canvas.calls[0].what == "cl2") {
            // The second table is the actor's own variant, plain or 300, which a sheet draw could
            // not apply.
            EXPECT_EQ(rig.canvas.calls[0].mixB, c.variant);
        }
    }
    // A new frame starts counting again.
    rig.canvas.calls.clear();
    // The same sprite with its big sheet was drawn from the sheet in the first row; with the count
    // reset it must come out as points again.
    rig.sprites->beginFrame();
    rig.sprites->drawSprite(rig.item(points, kDrawMonster, 3000, 10, 10));
    EXPECT_EQ(rig.canvas.calls[0].what, "cl2");
}

// The outline is recorded first, so the body is painted over it. It is taken from the point frames
// even though the body comes from the sheet, which is why the monster needs both images.
TEST(SpriteDrawingTest, AHoveredMonsterGetsItsOutlineBeforeItsFrame) {
    SpriteRig rig;
    auto sheet = testsupport::sizedSheet(96, 128, 4);
    SizedFrames frames(96, 128, 4);
    FakeSprite monster;
    monster.sheet = sheet.get();
    monster.image = &frames;
    // Id 1234 must equal the id passed to item() for the outline to appear.
    rig.pointer.underPointer = EntityRef{kMonsterKind, 1234, false};
    rig.sprites->drawSprite(rig.item(monster, kDrawMonster, 1234, 50, 60));
    ASSERT_EQ(rig.canvas.calls.size(), 2u);
    EXPECT_EQ(rig.canvas.calls[0].what, "cl2outline");
    EXPECT_EQ(rig.canvas.calls[1].what, "sheet");
    rig.canvas.calls.clear();
    // Same sprite and place but another id: the pointer still names 1234, so no outline may be
    // drawn.
    rig.sprites->drawSprite(rig.item(monster, kDrawMonster, 1235, 50, 60));
    EXPECT_EQ(rig.canvas.of("cl2outline").size(), 0u);
}

// A sprite over an edge keeps only its visible part, and the drawing position moves to the canvas
// edge with it. One wholly outside makes no canvas call and isn't counted.
TEST(SpriteDrawingTest, SpritesAreClippedToTheCanvasAndNothingIsDrawnOffIt) {
    SpriteRig rig;
    auto sheet = testsupport::sizedSheet(96, 128, 4);
    FakeSprite monster;
    monster.sheet = sheet.get();
    struct Case {
        int x, y;
        bool drawn;
        PixelRect part;
        int drawX, drawY;
    };
    // At (-40, -28) the first 40 columns and 28 rows of the 96 by 128 picture are lost, leaving 56
    // by 100 drawn at (0, 0). At (760, 520) only 800 - 760 = 40 columns and 600 - 520 = 80 rows
    // fit. The last four rows merely touch an edge, for example -96 + 96 = 0, and that counts as
    // outside.
    const Case cases[] = {
        {100, 100, true, {0, 0, 96, 128}, 100, 100},
        {-40, -28, true, {40, 28, 56, 100}, 0, 0},
        {760, 520, true, {0, 0, 40, 80}, 760, 520},
        {-96, 100, false, {}, 0, 0},
        {800, 100, false, {}, 0, 0},
        {100, 600, false, {}, 0, 0},
        {100, -128, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        rig.canvas.calls.clear();
        // Resets spritesDrawn, which would otherwise add up over the rows as they share one rig.
        rig.sprites->beginFrame();
        rig.sprites->drawSprite(rig.item(monster, kDrawMonster, 1, c.x, c.y));
        ASSERT_EQ(rig.canvas.calls.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
        EXPECT_EQ(rig.sprites->spritesDrawn(), c.drawn ? 1 : 0);
        if (!c.drawn) continue;
        const CanvasCall& call = rig.canvas.calls[0];
        EXPECT_EQ(call.x, c.drawX);
        EXPECT_EQ(call.y, c.drawY);
        EXPECT_EQ(call.part.x, c.part.x);
        EXPECT_EQ(call.part.y, c.part.y);
        EXPECT_EQ(call.part.w, c.part.w);
        EXPECT_EQ(call.part.h, c.part.h);
    }
}

// A split object reaches the drawing as two items, one per half. Each half outlines and paints
// only its own columns, and the outline leaves out the column where they meet, so that no line
// runs down the middle of the object.
TEST(SpriteDrawingTest, AHoveredSplitObjectIsOutlinedOnBothPartsWithoutTheSeam) {
    SpriteRig rig;
    SizedFrames frames(160, 128, 2);
    FakeSprite door;
    door.kind = kCelPoints;
    door.image = &frames;
    door.mix = 120;
    rig.pointer.underPointer = EntityRef{kObjectKind, 77, false};
    // The queue's two halves: the left at the object's place, the right 96 pixels on.
    DrawItem left = rig.item(door, kDrawObject, 77, 200, 100, 2);
    // Both halves carry the split column; flag 2 marks the left part and flag 4 the right.
    left.split = 96;
    DrawItem right = rig.item(door, kDrawObject, 77, 296, 100, 4);
    right.split = 96;
    rig.sprites->drawSprite(left);
    rig.sprites->drawSprite(right);
    const std::vector<CanvasCall> outlines = rig.canvas.of("celoutline");
    const std::vector<CanvasCall> points = rig.canvas.of("cel");
    ASSERT_EQ(outlines.size(), 2u);
    ASSERT_EQ(points.size(), 2u);
    for (const CanvasCall& c : outlines) {
        // The right item arrives at x = 296, but its call must be placed at 296 - 96 = 200,
        // because its part already starts at column 96 of the frame.
        EXPECT_EQ(c.x, 200) << "both halves keep the frame's origin";
        expectRgba(c.colour, {0.7569f, 0.7020f, 0.5137f, 0.5098f}, "object outline");
        EXPECT_EQ(c.mixA, 120);
    }
    EXPECT_EQ(outlines[0].part.x, 0);
    EXPECT_EQ(outlines[0].part.w, 96);
    // The left half ends and the right half begins at the seam, so the one skips its last edge and
    // the other its first.
    EXPECT_TRUE(outlines[0].skipLast);
    EXPECT_FALSE(outlines[0].skipFirst);
    EXPECT_EQ(outlines[1].part.x, 96);
    // What is left of the 160 pixel frame after the split: 160 - 96 = 64.
    EXPECT_EQ(outlines[1].part.w, 64);
    EXPECT_TRUE(outlines[1].skipFirst);
    EXPECT_FALSE(outlines[1].skipLast);
    // The points of the two halves cover the frame once, in the level palette.
    EXPECT_EQ(points[0].part.x + points[0].part.w, points[1].part.x);
    EXPECT_EQ(points[1].part.x + points[1].part.w, 160);
    EXPECT_TRUE(points[0].flag);
    // Each half counts as a sprite of its own, in both counters.
    EXPECT_EQ(rig.sprites->spritesDrawn(), 2);
    EXPECT_EQ(rig.sprites->pointSpritesDrawn(), 2);
}

// The outline colour follows the draw kind, and so does the palette of the point frames: ground
// items use the general one, objects and towners the level's. The body's light is the same 0.5 for
// all three.
TEST(SpriteDrawingTest, OutlineColoursByKindAndItemsInTheGeneralPalette) {
    struct Case {
        int kind;
        Rgba colour;
        bool levelPalette;
    };
    const Case cases[] = {
        {kDrawObject, {0.7569f, 0.7020f, 0.5137f, 0.5098f}, true},
        {kDrawGroundItem, {0.4745f, 0.4980f, 0.6275f, 0.5882f}, false},
        {kDrawTowner, {1.0f, 0.4706f, 0.4706f, 0.3922f}, true},
    };
    for (const Case& c : cases) {
        SpriteRig rig;
        SizedFrames frames(64, 64, 1);
        FakeSprite thing;
        thing.kind = kCelPoints;
        thing.image = &frames;
        // The pointer names an item in each row, yet the object and the towner are expected to be
        // outlined too, so for these kinds the test counts on the id matching, not the entity
        // kind.
        rig.pointer.underPointer = EntityRef{kItemKind, 9, false};
        rig.sprites->drawSprite(rig.item(thing, c.kind, 9, 10, 10));
        ASSERT_EQ(rig.canvas.calls.size(), 2u);
        expectRgba(rig.canvas.calls[0].colour, c.colour, "outline");
        EXPECT_EQ(rig.canvas.calls[1].flag, c.levelPalette) << c.kind;
        expectRgba(rig.canvas.calls[1].colour, {0.5f, 0.5f, 0.5f, 1}, "lit");
    }
}

// Flag 0x10 asks for an object's second image. A sheet-drawn object uses frame 1 of its sheet
// whatever its own frame is, and a point-drawn one uses its separate part image.
TEST(SpriteDrawingTest, ATwoPartObjectsSecondImageIsItsPartImageOrItsSheetsFrameOne) {
    SpriteRig rig;
    auto sheet = testsupport::sizedSheet(96, 128, 4);
    FakeSprite angel;
    angel.sheet = sheet.get();
    // Differs from 1, so the check below can tell the fixed second picture from the object's own
    // frame.
    angel.frame = 3;
    rig.sprites->drawSprite(rig.item(angel, kDrawObject, 12, 296, 100, 0x10));
    std::vector<CanvasCall> draws = rig.canvas.of("sheet");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].frame, 1);
    EXPECT_EQ(draws[0].x, 296);
    EXPECT_EQ(draws[0].part.w, 96);
    EXPECT_EQ(rig.sprites->spritesDrawn(), 1);

    // A sheet of one picture has no second one.
    rig.canvas.calls.clear();
    auto single = testsupport::sizedSheet(96, 128, 1);
    angel.sheet = single.get();
    // Frame 1 doesn't exist in a one-picture sheet, so the draw must be dropped rather than fall
    // back to frame 0.
    angel.frame = 0;
    rig.sprites->drawSprite(rig.item(angel, kDrawObject, 12, 296, 100, 0x10));
    EXPECT_TRUE(rig.canvas.calls.empty());

    // Point frames: the part image at the object's own frame.
    SizedFrames whole(64, 64, 4), part(80, 64, 4);
    FakeSprite cel;
    cel.kind = kCelPoints;
    cel.image = &whole;
    cel.second = &part;
    cel.frame = 2;
    rig.sprites->drawSprite(rig.item(cel, kDrawObject, 13, 296, 100, 0x10));
    draws = rig.canvas.of("cel");
    ASSERT_EQ(draws.size(), 1u);
    // The part image is 80 wide and the main one 64, so the width shows which of the two was used.
    EXPECT_EQ(draws[0].part.w, 80);
}

// An effect split at u pixels: its first u columns at its own place and sort key, the rest one
// cell back in x, drawn after what stands on that cell's column before it.
TEST(SpriteDrawingTest, ASplitEffectDrawsItsTwoPartsInTheirOwnPlacesInTheQueue) {
    // Goes through drawWorld instead of drawSprite, since the order in the renderer's queue is
    // what matters here.
    SpriteRig rig;
    rig.scene.camX = 0;
    rig.scene.camY = 0;
    auto sheet = testsupport::sizedSheet(128, 96, 10);
    FakeSprite effect;
    effect.sheet = sheet.get();
    effect.frame = 3;
    SceneEntity e;
    e.entity = &effect;
    e.cellX = 10;
    e.cellY = 12;
    e.screenX = 300;
    e.screenY = 250;
    e.layer = 4;
    e.splitWidth = 80;
    // One entity in the list must turn into two queue entries, because it has a split width.
    rig.scene.lists[SceneList::Effects] = {e};
    // A monster on the cell one back in x but a row further down: sorted between the parts.
    auto monsterSheet = testsupport::sizedSheet(32, 32, 1);
    FakeSprite monster;
    monster.sheet = monsterSheet.get();
    SceneEntity m;
    m.entity = &monster;
    m.id = 5;
    m.cellX = 9;
    m.cellY = 13;
    m.screenX = 10;
    m.screenY = 10;
    rig.scene.lists[SceneList::Monsters] = {m};
    rig.renderer->drawWorld();
    const std::vector<CanvasCall> draws = rig.canvas.of("sheet");
    // The expected order follows the cells, x first and then y: the effect's right part on (9,
    // 12), the monster on (9, 13), the effect's left part on (10, 12).
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].source, sheet.get());
    // The right part starts 80 pixels on and has 128 - 80 = 48 columns; unlike the hovered
    // object's halves, its call is placed at its own left edge, 380.
    EXPECT_EQ(draws[0].x, 300 + 80);
    EXPECT_EQ(draws[0].part.x, 80);
    EXPECT_EQ(draws[0].part.w, 48);
    EXPECT_EQ(draws[1].source, monsterSheet.get());
    EXPECT_EQ(draws[2].x, 300);
    EXPECT_EQ(draws[2].part.x, 0);
    EXPECT_EQ(draws[2].part.w, 80);
    EXPECT_EQ(draws[2].frame, 3);
}

// A missile sets the brighten flag only when its light is above the threshold; 1.01 itself is not
// enough. Point missiles take the light as plain factors with alpha 1.
TEST(SpriteDrawingTest, MissilesBrightenOnlyPastTheThreshold) {
    struct Case {
        float light;
        bool brighten;
    };
    for (const Case& c : {Case{1.0f, false}, Case{1.01f, false}, Case{1.2f, true}}) {
        SpriteRig rig;
        // Only red is raised, so one bright channel must be enough. The cell is the one item()
        // puts in the queue entry.
        rig.scene.cell(10, 12).light = Color{c.light, 1, 1, 1};
        auto sheet = testsupport::sizedSheet(64, 64, 4);
        FakeSprite missile;
        missile.sheet = sheet.get();
        rig.sprites->drawSprite(rig.item(missile, kDrawMissile, 0, 10, 10));
        ASSERT_EQ(rig.canvas.calls.size(), 1u);
        EXPECT_EQ(rig.canvas.calls[0].flag, c.brighten) << c.light;
    }
    // Point missiles: the factors, alpha 1, their own colour mix.
    SpriteRig rig;
    SizedFrames frames(64, 64, 4);
    FakeSprite missile;
    missile.kind = kCl2Points;
    missile.image = &frames;
    missile.mix = 130;
    rig.sprites->drawSprite(rig.item(missile, kDrawMissile, 0, 10, 10));
    ASSERT_EQ(rig.canvas.calls.size(), 1u);
    EXPECT_EQ(rig.canvas.calls[0].what, "cl2");
    EXPECT_EQ(rig.canvas.calls[0].mixA, 130);
    expectRgba(rig.canvas.calls[0].colour, {0.5f, 0.5f, 0.5f, 1}, "missile");
}

// The marker image is a strip of eight pictures, 256 / 8 = 32 wide. They run forwards and then
// backwards, and neither end is shown twice in a row.
TEST(SpriteDrawingTest, TheMarkerRunsItsPicturesUpAndBackAboveTheEntity) {
    SpriteRig rig;
    auto marker = testsupport::sizedPicture(256, 40);
    rig.sprites->setMarkerImage(marker.get());
    auto sheet = testsupport::sizedSheet(96, 100, 1);
    FakeSprite towner;
    towner.sheet = sheet.get();
    std::vector<int> pictures;
    for (int step = 0; step < 15; ++step) {
        rig.canvas.calls.clear();
        DrawItem item = rig.item(towner, kDrawMarker, 1, 300, 200, 1);
        rig.sprites->drawSprite(item);
        // Just one call: the marker item draws the marker picture and not the towner's own sheet.
        ASSERT_EQ(rig.canvas.calls.size(), 1u);
        const CanvasCall& c = rig.canvas.calls[0];
        EXPECT_EQ(c.part.w, 32);
        EXPECT_EQ(c.part.h, 40);
        // 256 / 16 = 16 is half of one picture, so the marker's left edge is expected at 284 for
        // an item at 300.
        EXPECT_EQ(c.x, 300 - 256 / 16);
        EXPECT_EQ(c.y, 200 - 90 - 20);
        pictures.push_back(c.part.x / 32);
        // One advance of 51 moves the animation on by one picture. Picture 7 comes at step 7,
        // picture 6 at step 8, and step 14 is back at 0.
        rig.renderer->advanceAnimation(51);
    }
    EXPECT_EQ(pictures, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 0}));
}

// Adds a sheet-drawn hero whose state the drawing fetches through a callback. The callback
// captures this rig and reads state when called, so tests set fields after construction and before
// draw(), and the rig must stay where it was built.
struct HeroRig : SpriteRig {
    std::unique_ptr<ImageSheet> sheet = testsupport::sizedSheet(96, 96, 8);
    FakeSprite hero;
    HeroDrawState state;

    HeroRig() {
        hero.sheet = sheet.get();
        sprites->setHeroSource([this] { return state; });
    }
    void draw() { sprites->drawSprite(item(hero, kDrawHero, 1000, 300, 200)); }
};

// The cell's light must not reach the hero, whose factors come only from his look: a red tint,
// blue alone at 1.1, or a lower alpha.
TEST(SpriteDrawingTest, TheHeroIsNeverShadedAndTakesItsTimedEffectColours) {
    struct Case {
        HeroLook look;
        Rgba factors;
    };
    HeroLook slowed;
    slowed.effect17 = 3;
    slowed.effect10 = 1;
    HeroLook chilled;
    chilled.chillTimer = 100;
    chilled.effect8 = 1;
    // Both fields are set here and alpha is 0.5, the same as stat149 = 1 gives alone for the point
    // hero in the next test.
    HeroLook faded;
    faded.effect19 = 1;
    faded.stat149 = 2;
    const Case cases[] = {
        {HeroLook{}, {1, 1, 1, 1}},
        {slowed, {1, 0.5f, 0.5f, 1}},
        {chilled, {0, 0, 1.1f, 1}},
        {faded, {1, 1, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        HeroRig rig;
        // Far from 1, so a hero shaded by his cell would fail in each row.
        rig.scene.cell(10, 12).light = Color{0.2f, 0.2f, 0.2f, 1};
        rig.state.look = c.look;
        rig.draw();
        ASSERT_EQ(rig.canvas.calls.size(), 1u);
        expectRgba(rig.canvas.calls[0].colour, c.factors, "hero");
    }
}

// Fast movement draws the hero at full strength plus two copies at a half and a quarter, each
// multiplied by the alpha his look already gives. In each row the copies are drawn with x rising,
// so for direction 7 the hero comes last and for direction 3 first.
TEST(SpriteDrawingTest, TheFastMovementDrawsThreeFadingCopiesInTheDirectionsOrder) {
    struct Case {
        int direction;
        std::vector<std::pair<int, int>> offsets;
        std::vector<float> alphas;
    };
    const Case cases[] = {
        {7, {{-32, -16}, {-16, -8}, {0, 0}}, {0.25f, 0.5f, 1}},
        {3, {{0, 0}, {16, 8}, {32, 16}}, {1, 0.5f, 0.25f}},
        {6, {{-32, 0}, {-16, 0}, {0, 0}}, {0.25f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        HeroRig rig;
        rig.state.movementMode = SpriteDrawing::kHeroFastMovement;
        rig.state.direction = c.direction;
        rig.state.look.effect20 = 1;  // alpha 0.75
        rig.draw();
        ASSERT_EQ(rig.canvas.calls.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const CanvasCall& call = rig.canvas.calls[i];
            EXPECT_EQ(call.x, 300 + c.offsets[i].first) << c.direction << " copy " << i;
            EXPECT_EQ(call.y, 200 + c.offsets[i].second) << c.direction << " copy " << i;
            // With alpha 0.75 from the look, the three copies get 0.75, 0.375 and 0.1875.
            EXPECT_NEAR(call.colour[3], 0.75f * c.alphas[i], 1e-5f);
        }
        // The trail is three canvas calls but still one sprite in the count.
        EXPECT_EQ(rig.sprites->spritesDrawn(), 1);
    }
    // Point heroes: through the hero's own table and the plain one, with the fade.
    HeroRig rig;
    SizedFrames frames(96, 96, 8);
    rig.hero.kind = kCl2Points;
    rig.hero.image = &frames;
    rig.hero.mix = 150;
    rig.state.look.stat149 = 1;
    rig.draw();
    ASSERT_EQ(rig.canvas.calls.size(), 1u);
    EXPECT_EQ(rig.canvas.calls[0].what, "cl2");
    // The hero's own mix goes in as the first table and the plain one as the second.
    EXPECT_EQ(rig.canvas.calls[0].mixA, 150);
    EXPECT_EQ(rig.canvas.calls[0].mixB, kPlainColourMix);
    EXPECT_NEAR(rig.canvas.calls[0].colour[3], 0.5f, 1e-6f);
    EXPECT_EQ(rig.sprites->pointSpritesDrawn(), 1);
}

// Each overlay has a stat of its own: the first shows from stat147 = 100, as 99 is too low, and
// the other two appear here from a value of 1. They are drawn after the hero, in index order.
TEST(SpriteDrawingTest, HeroOverlaysShowByTheirStatsAtTheHerosPixelLessOffsetsAndCamera) {
    struct Case {
        int stat147, stat149, stat151;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {99, 0, 0, {}},
        {100, 0, 0, {0}},
        {0, 1, 1, {1, 2}},
        {150, 3, 2, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        HeroRig rig;
        rig.scene.camX = 1000;
        rig.scene.camY = 500;
        // The hero state holds bare pointers to these sheets, so this vector must keep them alive
        // until the draw is done.
        std::vector<std::unique_ptr<ImageSheet>> overlays;
        for (int i = 0; i < 3; ++i) {
            overlays.push_back(testsupport::sizedSheet(64, 64, 2));
            rig.state.overlays[static_cast<std::size_t>(i)] = {overlays.back().get(), 10 * i,
                                                               5 * i};
        }
        rig.state.pixelX = 1400;
        rig.state.pixelY = 800;
        rig.state.stat147 = c.stat147;
        // This stat sits in the look and not beside the other two, because it also sets the hero's
        // alpha.
        rig.state.look.stat149 = c.stat149;
        rig.state.stat151 = c.stat151;
        rig.draw();
        ASSERT_EQ(rig.canvas.calls.size(), 1 + c.shown.size());
        for (std::size_t k = 0; k < c.shown.size(); ++k) {
            // Call 0 is the hero himself, so the overlays start at 1.
            const CanvasCall& call = rig.canvas.calls[1 + k];
            const int i = c.shown[k];
            EXPECT_EQ(call.source, overlays[static_cast<std::size_t>(i)].get());
            EXPECT_EQ(call.frame, 0);
            // The position comes from the hero's pixel and the camera, 1400 - 1000 = 400 and 800 -
            // 500 = 300, not from the queue item at (300, 200). Overlay 2, with offsets 20 and 10,
            // lands at (380, 290).
            EXPECT_EQ(call.x, 400 - 10 * i);
            EXPECT_EQ(call.y, 300 - 5 * i);
        }
    }
}

// Two ready-made label boxes: a chest with one line and a sword with three, the middle one empty.
// Each box also gives its centre, such as 100 + 80 / 2 = 140. The heights fit 16 pixels a line
// plus 4: 20 for one line and 52 for three. The boxes point at this rig's own sprites.
struct LabelRig : SpriteRig {
    FakeSprite chest, sword;

    LabelRig() {
        chest.lines = {"CHEST"};
        sword.lines = {"Sword", "", "[2]of Might"};
        sword.labelKindValue = 2;
        labels.boxes.append(
            LabelBox{{100, 50, 80, 20, 140, 60}, {kObjectKind, 1, false}, &chest, 40});
        labels.boxes.append(
            LabelBox{{300, 70, 120, 52, 360, 96}, {kItemKind, 2, false}, &sword, 90});
    }
};

// With item labels off, both boxes are solid palette colour 0, and hovering changes nothing. With
// them on, the hovered box gets its own palette colour and the other becomes a see-through black
// veil.
TEST(SpriteDrawingTest, LabelBoxesAreOpaqueColourZeroUnlessTheItemLabelsAreOn) {
    LabelRig rig;
    rig.pointer.underPointer = EntityRef{kItemKind, 2, false};
    rig.sprites->drawLabels();
    const std::vector<CanvasCall> boxes = rig.canvas.of("palettebox");
    ASSERT_EQ(boxes.size(), 2u);
    for (const CanvasCall& b : boxes) EXPECT_EQ(b.paletteColour, 0);
    EXPECT_EQ(rig.canvas.of("box").size(), 0u);

    rig.canvas.calls.clear();
    // Before this call no source is set, which must count as item labels being off.
    rig.sprites->setItemLabelsSource([] { return true; });
    rig.sprites->drawLabels();
    const std::vector<CanvasCall> veiled = rig.canvas.of("box");
    ASSERT_EQ(veiled.size(), 1u);
    EXPECT_EQ(veiled[0].x, 100);
    expectRgba(veiled[0].colour, {0, 0, 0, 0.6078f}, "veil");
    const std::vector<CanvasCall> hovered = rig.canvas.of("palettebox");
    ASSERT_EQ(hovered.size(), 1u);
    EXPECT_EQ(hovered[0].x, 300);
    EXPECT_EQ(hovered[0].paletteColour, SpriteDrawing::kHoveredLabelPaletteColour);
}

// Each non-empty line is drawn on its own at the middle of the box. The text, markup such as [2]
// included, goes to the canvas unchanged.
TEST(SpriteDrawingTest, LabelLinesAreCentredLineByLineInTheirKindsColour) {
    LabelRig rig;
    rig.sprites->drawLabels();
    const std::vector<CanvasCall> lines = rig.canvas.of("markup");
    ASSERT_EQ(lines.size(), 3u);  // the empty line is skipped
    EXPECT_EQ(lines[0].text, "CHEST");
    EXPECT_EQ(lines[0].x, 140);
    // The first line sits 3 pixels below the top of the box: 50 + 3.
    EXPECT_EQ(lines[0].y, 53);
    EXPECT_EQ(lines[0].paletteColour, 0);
    EXPECT_EQ(lines[1].text, "Sword");
    EXPECT_EQ(lines[1].x, 360);
    EXPECT_EQ(lines[1].y, 73);
    // The sword's label kind 2 gives palette colour 6, while the chest, left at the default kind,
    // gives 0.
    EXPECT_EQ(lines[1].paletteColour, 6);
    EXPECT_EQ(lines[2].text, "[2]of Might");
    // The skipped empty line still takes up its 16 pixels, so the third line is at 70 + 2 * 16 + 3
    // = 105 and not at 89.
    EXPECT_EQ(lines[2].y, 70 + 32 + 3);
    for (const CanvasCall& l : lines) EXPECT_TRUE(l.flag);
}

// Covers both outputs of the debug view: diamonds over the cells, stacked in a fixed order, and a
// list of text lines about the cell under the pointer.
TEST(SpriteDrawingTest, TheDebugViewMarksCellsAndReportsTheCellUnderThePointer) {
    SpriteRig rig;
    auto square = testsupport::sizedPicture(64, 32);
    rig.sprites->setSquareImage(square.get());
    rig.scene.cell(10, 10).vision = 4 | 16;
    DebugCellInfo hero;
    hero.occupied = true;
    hero.pathState = 2;
    hero.canPlace = true;
    // Shown in decimal in the text list: 0x41 is 64 + 1 = 65.
    hero.flags = 0x41;
    rig.sprites->setDebugCellSource(
        [&](int x, int y) { return x == 10 && y == 10 ? hero : DebugCellInfo{}; });
    // The hero's cell in the middle of the canvas.
    SceneCell cell;
    ASSERT_TRUE(rig.scene.cellAt(10, 10, cell));
    // Moves the camera so that the cell's corner lands at (368, 300); its middle is then at x =
    // 368 + 32 = 400, the centre of the 800 pixel canvas.
    rig.scene.camX = cell.left - 368;
    rig.scene.camY = cell.top - 300;
    cell.left = 368;
    cell.top = 300;
    // Half of the 64 by 32 diamond, so the pointer is in the middle of the cell and clear of its
    // neighbours.
    rig.pointer.pointerX = cell.left + 32;
    rig.pointer.pointerY = cell.top + 16;
    rig.renderer->setDebugView(true);
    rig.renderer->drawWorld();

    // The scene's cells are all blocked: every visited cell gets the white diamond; the hero's
    // cell also red (occupied), then pale yellow (path state 2), then green (under the pointer).
    std::vector<CanvasCall> atHero;
    int white = 0;
    for (const CanvasCall& c : rig.canvas.of("image")) {
        if (c.colour == Rgba{1, 1, 1, 1}) ++white;
        if (c.x == cell.left && c.y == cell.top) atHero.push_back(c);
    }
    EXPECT_GT(white, 100);
    // The white diamond comes first, at index 0, and the three coloured ones follow in drawing
    // order, the last painted on top.
    ASSERT_EQ(atHero.size(), 4u);
    expectRgba(atHero[1].colour, {1, 0, 0, 1}, "occupied");
    expectRgba(atHero[2].colour, {1, 1, 0.3765f, 1}, "path state 2");
    expectRgba(atHero[3].colour, {0, 1, 0, 1}, "under the pointer");

    std::vector<std::string> texts;
    for (const CanvasCall& c : rig.canvas.of("text")) texts.push_back(c.text);
    // The whole list is compared, so both the order and the number of lines are fixed. The sprite
    // count is 0 because the scene has no entities, and the tile count is read from the renderer
    // after the draw.
    const std::vector<std::string> expected = {
        "SPRITES = 0    TILES = " + std::to_string(rig.renderer->tilesDrawn()),
        "MX = " + std::to_string(rig.pointer.pointerX) +
            "  MY = " + std::to_string(rig.pointer.pointerY),
        "10,10",
        "65",
        "LOS ON",
        "TRANP OFF",
        "NO ACCESS",
        "WALK OFF",
        "DROP ON",
        "MSL OFF",
        "EFF OFF",
        "ARR ON",
        "PASS OFF"};
    EXPECT_EQ(texts, expected);
    const std::vector<CanvasCall> lines = rig.canvas.of("text");
    // Index 4 is an ON line and index 5 an OFF line, and the two differ in palette colour.
    EXPECT_EQ(lines[4].paletteColour, 3);
    EXPECT_EQ(lines[5].paletteColour, 2);
    EXPECT_EQ(lines[4].y, 20);
    // Nine lines run from index 4 at y = 20 to index 12 at y = 100, which fits a step of 10
    // pixels.
    EXPECT_EQ(lines.back().y, 100);

    // Switched off: no diamonds and no lines.
    rig.canvas.calls.clear();
    rig.renderer->setDebugView(false);
    rig.renderer->drawWorld();
    EXPECT_EQ(rig.canvas.of("image").size(), 0u);
    EXPECT_EQ(rig.canvas.of("text").size(), 0u);
}

// The tile under the pointer is drawn again with the pieces of the chosen preview tile, outlined
// and labelled. A preview equal to the map's tile reads SET in green, 0 reads VOID and draws no
// pieces, and other numbers have no word.
TEST(SpriteDrawingTest, TheDevViewDrawsTheTileUnderThePointerAgainWithThePreviewPieces) {
    struct Case {
        int preview;
        const char* word;
        Rgba colour;
    };
    // The pointer's tile holds map tile 5 on every cell.
    const Case cases[] = {
        {7, nullptr, {0, 0, 1, 1}}, {5, "SET", {0, 1, 0, 1}}, {0, "VOID", {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        SpriteRig rig;
        rig.scene.setTile(10, 10, 5, 0);
        SceneCell cell;
        ASSERT_TRUE(rig.scene.cellAt(10, 10, cell));
        rig.scene.camX = cell.left - 368;
        rig.scene.camY = cell.top - 300;
        rig.pointer.pointerX = 368 + 32;
        rig.pointer.pointerY = 300 + 16;
        // Preview tile t has pieces 10 t + quarter.
        rig.sprites->setPreviewSource([&] { return c.preview; },
                                      [](int tile, int quarter) { return 10 * tile + quarter; });
        rig.renderer->setDevView(true);
        rig.renderer->drawWorld();

        // The four cells of tile (5, 5) are drawn twice: their own floor, then the preview's.
        std::vector<int> pieces;
        for (const rendertest::Draw& d : rig.drawer.draws)
            if (d.sheet == rig.sheets.floorSheet.get() && d.frame != 0) pieces.push_back(d.frame);
        // Only the set of pieces matters, not the order in which the four cells are drawn.
        std::sort(pieces.begin(), pieces.end());
        const int p = 10 * c.preview;
        EXPECT_EQ(pieces,
                  c.preview == 0 ? std::vector<int>{} : (std::vector<int>{p, p + 1, p + 2, p + 3}));

        const std::vector<CanvasCall> lines = rig.canvas.of("line");
        // One line for each side of the tile's outline.
        ASSERT_EQ(lines.size(), 4u) << c.preview;
        for (const CanvasCall& l : lines) expectRgba(l.colour, c.colour, "outline");
        std::vector<std::string> texts;
        for (const CanvasCall& t : rig.canvas.of("text")) texts.push_back(t.text);
        std::vector<std::string> expected;
        if (c.word) expected.push_back(c.word);
        expected.push_back(std::to_string(c.preview));
        expected.push_back("5");
        // A tile covers two by two cells, so cell (10, 10) belongs to tile 10 / 2 = 5 both ways.
        expected.push_back("TLOC: 5,5");
        EXPECT_EQ(texts, expected);
    }
}

// At 800 pixels the cell pass leaves out the side columns; the tile preview still finds and
// draws a tile the pointer shows there.
TEST(SpriteDrawingTest, TheDevViewPreviewsATileOutsideTheSideMargins) {
    // The camera is centred on cell (30, 10), far from the hero, and the pointer is put in the
    // middle of that cell, which belongs to tile (15, 5).
    SpriteRig rig;
    // Tile (15, 5) has its cells in view columns 2 and 3 around the hero at (10, 10).
    SceneCell cell;
    ASSERT_TRUE(rig.scene.cellAt(30, 10, cell));
    rig.scene.camX = cell.left - 368;
    rig.scene.camY = cell.top - 300;
    rig.pointer.pointerX = 368 + 32;
    rig.pointer.pointerY = 300 + 16;
    rig.sprites->setPreviewSource([] { return 7; },
                                  [](int tile, int quarter) { return 10 * tile + quarter; });
    rig.renderer->setDevView(true);
    rig.renderer->drawWorld();
    // Guards the setup: with a margin of 5, columns 2 and 3 are left out of the cell pass, so the
    // pieces below can only come from the preview's own drawing.
    ASSERT_EQ(rig.renderer->sideMargin(), 5);

    std::vector<int> pieces;
    for (const rendertest::Draw& d : rig.drawer.draws)
        if (d.sheet == rig.sheets.floorSheet.get() && d.frame != 0) pieces.push_back(d.frame);
    std::sort(pieces.begin(), pieces.end());
    // All four quarters of preview tile 7, each exactly once.
    EXPECT_EQ(pieces, (std::vector<int>{70, 71, 72, 73}));
    EXPECT_EQ(rig.canvas.of("line").size(), 4u);
    std::vector<std::string> texts;
    for (const CanvasCall& t : rig.canvas.of("text")) texts.push_back(t.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"7", "5", "TLOC: 15,5"}));
}

}  // namespace
