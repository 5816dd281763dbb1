// Town people, dungeon objects and ground items: paths, anchors, durations, sheets and colourings,
// and the pixel test of their CEL frames.
#include <gtest/gtest.h>

#include "world/GraphicsSourceDouble.h"
#include "world/assets/ItemGraphics.h"
#include "world/assets/ObjectGraphics.h"
#include "world/assets/TownerGraphics.h"
#include "world/assets/TownerGraphicsTable.h"

namespace {

using worldtest::GraphicsSourceDouble;

// Checks what the graphics records make of small CEL files built in memory: anchor points, running
// times, the requests sent for sheets and colourings, and which pixels count as solid. Each test
// puts bytes into the source double under the exact path the record will ask for, constructs the
// record, then reads its values or the request log. The bytes must be there first, because the
// double reports an unknown path as unreadable. The frames are figure() pictures or hand-set
// pixels, so expected results follow from the frame size.
TEST(TownerGraphicsTest, PathsAnchorsAndDurationsByType) {
    EXPECT_EQ(townergfx::filePath(1, 0), "towners\\smith\\smithn.cel");
    EXPECT_EQ(townergfx::filePath(1, 1), "towners\\smith\\smithw.cel");
    EXPECT_EQ(townergfx::filePath(2, 0), "towners\\animals\\cow.cel");
    EXPECT_EQ(townergfx::filePath(10, 0), "towners\\townwmn1\\witch.cel");

    GraphicsSourceDouble source;
    source.files["towners\\animals\\cow.cel"] = worldtest::groupedCel(12, 128, 96);
    TownerGraphics cow(2, source);
    // Half the frame width, 128 / 2. The vertical anchor of 62 lies 34 above the bottom of the
    // 96-high frame, where the smith's files below use 12: 96 - 12 = 84 and 64 - 12 = 52.
    EXPECT_EQ(cow.anchorX(0), 64);
    EXPECT_EQ(cow.anchorY(0), 62);
    EXPECT_EQ(cow.duration(0), 12 * 160);
    EXPECT_FALSE(cow.hasSecondFile());
    EXPECT_EQ(cow.file(1), nullptr);
    EXPECT_TRUE(cow.typeFlag());

    source.files["towners\\smith\\smithn.cel"] = worldtest::groupedCel(16, 64, 96);
    source.files["towners\\smith\\smithw.cel"] = worldtest::groupedCel(8, 32, 64);
    TownerGraphics smith(1, source);
    EXPECT_EQ(smith.anchorY(0), 84);
    EXPECT_EQ(smith.anchorX(1), 16);
    EXPECT_EQ(smith.anchorY(1), 52);
    // Frames in one direction times the file's own frame time: 16 * 200 here and 8 * 80 for the
    // second file. The eight directions do not multiply it.
    EXPECT_EQ(smith.duration(0), 3200);
    EXPECT_EQ(smith.duration(1), 640);
    // figure(): the body starts a quarter down and in.
    EXPECT_TRUE(smith.isOpaqueAt(1, 7, 7, 16, 40));
    // In the 32 x 64 frame the body covers columns 8 to 23 from row 16 down, so column 16 hits it
    // and column 1 falls in the clear margin.
    EXPECT_FALSE(smith.isOpaqueAt(1, 7, 7, 1, 40));
    EXPECT_FALSE(smith.isOpaqueAt(1, 8, 0, 16, 40));  // no ninth direction
}

TEST(ObjectGraphicsTest, SheetsColouringsAndTheForcedTrapHole) {
    GraphicsSourceDouble source;
    source.files["objects\\sarc.cel"] = worldtest::plainCel(5, 64, 64);
    ObjectGraphics sarcophagus(79, source);
    // The order matters: the colouring has to be set before the sheet is requested and dropped
    // after it, or the sheet would miss it or a later one would pick it up.
    const std::vector<std::string> expected = {"cel objects\\sarc.cel",
                                               "mix objects\\objtrn\\sklksarc.trn",
                                               "acel sheet objects\\sarc.cel c", "drop mix"};
    EXPECT_EQ(source.log, expected);
    EXPECT_EQ(sarcophagus.duration(), 5 * 110);
    EXPECT_EQ(sarcophagus.anchorY(), 64 - 12 - 4);

    // Cleared so the comparison below sees the trap's requests alone. Its single line shows that
    // neither a sheet nor a colouring was asked for.
    source.log.clear();
    source.files["objects\\traphole.cel"] = worldtest::plainCel(2, 64, 160);
    ObjectGraphics trap(60, source);
    EXPECT_EQ(source.log, std::vector<std::string>{"cel objects\\traphole.cel"});
    EXPECT_EQ(trap.sheet(), nullptr);
    EXPECT_EQ(trap.anchorX(), 32);
    // 28 above the bottom of the 160-high frame, not the 12 that gives the armour below 148 at the
    // same height.
    EXPECT_EQ(trap.anchorY(), 132);
    EXPECT_EQ(trap.duration(), 160);
}

TEST(ObjectGraphicsTest, TheColourTestAlsoRefusesIndexZero) {
    encoders::IndexedImage frame(4, 32);
    // Index 0 is set on purpose: it is a drawn pixel, unlike the neighbours never set. With the
    // last argument false it counts as solid; with true it is refused, while index 6 passes both
    // ways.
    frame.set(1, 31, 0);
    frame.set(2, 31, 6);
    GraphicsSourceDouble source;
    source.files["objects\\angel.cel"] =
        encoders::encodeCel({frame}, encoders::CelFrameHeader::Rows);
    ObjectGraphics angel(1, source);
    EXPECT_TRUE(angel.isOpaqueAt(0, 1, 31, false));
    EXPECT_FALSE(angel.isOpaqueAt(0, 1, 31, true));
    EXPECT_TRUE(angel.isOpaqueAt(0, 2, 31, true));
    EXPECT_FALSE(angel.isOpaqueAt(0, 0, 31, false));
    // The file has one frame, so frame 1 is out of range and must answer false.
    EXPECT_FALSE(angel.isOpaqueAt(1, 2, 31, false));
}

TEST(ItemGraphicsTest, KindTwoItemsGetASheetAndEveryItemItsAnchors) {
    GraphicsSourceDouble source;
    source.files["items\\goldflip.cel"] = worldtest::plainCel(10, 32, 32);
    source.files["items\\larmor.cel"] = worldtest::plainCel(15, 96, 160);
    ItemGraphics gold(23, source);
    ItemGraphics armour(1, source);
    EXPECT_NE(gold.sheet(), nullptr);
    EXPECT_EQ(armour.sheet(), nullptr);
    EXPECT_EQ(source.count("acel sheet items\\goldflip.cel c"), 1);
    // Ten frames at 32 each.
    EXPECT_EQ(gold.duration(), 320);
    EXPECT_EQ(armour.anchorX(), 48 + 16);
    EXPECT_EQ(armour.anchorY(), 148);
    // Frame 14 is the last of 15. The body starts at column 24 and row 40, so (48, 100) is inside
    // and column 2 is not. The test uses frame coordinates, without the anchor's shift of 16.
    EXPECT_TRUE(armour.isOpaqueAt(14, 48, 100));
    EXPECT_FALSE(armour.isOpaqueAt(14, 2, 100));
}

}  // namespace
