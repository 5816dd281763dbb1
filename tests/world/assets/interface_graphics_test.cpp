// The interface picture set: what it loads and how, what it hands out by index, and the
// pictures it swaps later (inventory background by class, star map by number).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/DataBuffer.h"
#include "gfx/IcelData.h"
#include "support/RecordingPictureSource.h"
#include "world/assets/InterfaceGraphics.h"
#include "world/assets/InterfacePictureTable.h"

namespace {

using testsupport::RecordingSource;

// Members are built in the order they are declared, so the log exists before the source that is
// handed it in the set's initialiser, and it is destroyed after the set. Swapping the two fields
// would give the source a log that is not yet constructed.
struct RecordedSet {
    std::vector<std::string> log;
    InterfaceGraphics set{std::make_unique<RecordingSource>(log)};
};

TEST(InterfaceGraphicsTest, LoadsEveryPictureOfTheSetWithItsKindFlagAndSize) {
    RecordedSet r;
    // Each line is one call to the picture source: kind, frame number (first and end frame for a
    // sheet), the c or u flag, path and size. The same file may appear several times with
    // different frame numbers, as spellbkb.cel does for frames 0 to 4.
    const std::vector<std::string> expected = {
        "icel 0 c data\\char.cel 0x0",
        "icel 0 c data\\quest.cel 0x0",
        "icel 0 c ctrlpan\\golddrop.cel 0x0",
        "icel 0 c data\\spellbk.cel 0x0",
        "icel 0 c data\\buttonbar.cel 0x0",
        "icel 0 c data\\stash.cel 0x0",
        "icel 0 c data\\waypoint.cel 0x0",
        "icel 0 c data\\skillsheet.cel 0x0",
        "icel 0 c data\\optbar.cel 0x0",
        "icel 0 c data\\textbox.cel 0x0",
        "icel 0 c data\\textbox2.cel 0x0",
        "acel 0 c data\\zarvsmal.cel 296x100",
        "icel 0 c data\\option.cel 27x28",
        "icel 0 u data\\dps.cel 122x43",
        "png 0 c ctrlpan\\modernui.png 0x0",
        "png 0 c ctrlpan\\modernui2.png 0x0",
        "png 0 c data\\iconslg.png 0x0",
        "png 0 c data\\iconssm.png 0x0",
        "icel 0 u ctrlpan\\barhorz.cel 0x0",
        "icel 0 u ctrlpan\\barvert.cel 0x0",
        "sheet 0 14 c data\\textslid.cel 12x12",
        "sheet 0 16 c items\\duricons.cel 32x32",
        "sheet 0 8 c data\\pentspn2.cel 12x12",
        "sheet 0 8 c data\\PentSpin.cel 48x48",
        "icel 2 c ctrlpan\\p8but2.cel 0x0",
        "icel 5 c ctrlpan\\p8but2.cel 0x0",
        "icel 0 c data\\spellbkb.cel 0x0",
        "icel 1 c data\\spellbkb.cel 0x0",
        "icel 2 c data\\spellbkb.cel 0x0",
        "icel 3 c data\\spellbkb.cel 0x0",
        "icel 4 c data\\spellbkb.cel 0x0",
        "icel 1 c data\\charbut.cel 41x22",
        "icel 2 c data\\charbut.cel 41x22",
        "icel 0 c data\\spellbkb2.cel 0x0",
        "icel 1 c data\\spellbkb2.cel 0x0",
        "icel 2 c data\\spellbkb2.cel 0x0",
        "icel 3 c data\\spellbkb2.cel 0x0",
        "icel 4 c data\\spellbkb2.cel 0x0",
        "icel 5 c data\\spellbkb2.cel 0x0",
        "trn monsters\\monsters\\default.trn",
        "trn ctrlpan\\spellb.trn",
        "trn ctrlpan\\spellr.trn",
        "trn ctrlpan\\spello.trn",
        "trn ctrlpan\\spellg.trn",
    };
    // Nothing but the constructor has run, so it must do all of this loading itself. Comparing the
    // whole vector also fixes the order and rejects extra loads; the inventory background and star
    // map must not show up here.
    EXPECT_EQ(r.log, expected);
}

TEST(InterfaceGraphicsTest, TexturesByIndexOnlyForTheSetsImages) {
    RecordedSet r;
    for (int index : {7, 15, 0, 16, 34, 28, 31, 43, 12, 19, 20, 26, 27, 38, 41, 42, 44, 45, 46, 47})
        EXPECT_NE(r.set.textureForSlot(index), nullptr) << index;
    // 29 waits for a class; sheets, unused and unloaded pictures have no image.
    for (int index : {29, 13, 14, 21, 30, 1, 2, 8, 17, 22, 33, 37, 40, -1, 48})
        EXPECT_EQ(r.set.textureForSlot(index), nullptr) << index;

    // These sizes tie an index to its load line: 26 is zarvsmal.cel at 296x100 and 27 is
    // option.cel at 27x28.
    EXPECT_EQ(r.set.textureForSlot(26)->width(), 296);
    EXPECT_EQ(r.set.textureForSlot(27)->height(), 28);
    ASSERT_NE(r.set.sheet(interfacepictures::kSmallPentagram), nullptr);
    // The frame count is the end frame less the first, so the load "sheet 0 8" gives 8 frames.
    EXPECT_EQ(r.set.sheet(interfacepictures::kSmallPentagram)->frameCount(), 8);
    EXPECT_EQ(r.set.sheet(interfacepictures::kLargePentagram)->width(), 48);
    EXPECT_EQ(r.set.sheet(interfacepictures::kScrollSlider)->frameCount(), 14);
    EXPECT_EQ(r.set.sheet(7), nullptr);
    // Button keys have gaps and are not positions in the load order: 3 lies between the keys 2 and
    // 5, and 20 and 34 lie just outside the run from 21 to 33. A key without a button gives null.
    for (int key : {2, 5, 21, 25, 26, 27, 28, 33}) EXPECT_NE(r.set.button(key), nullptr) << key;
    for (int key : {0, 3, 20, 34}) EXPECT_EQ(r.set.button(key), nullptr) << key;
    EXPECT_EQ(r.set.button(26)->width(), 41);
    // One key for each of the five trn lines in the load log, so 5 is the first key past the end.
    for (int key = 0; key < 5; ++key) EXPECT_NE(r.set.colourTable(key), nullptr) << key;
    EXPECT_EQ(r.set.colourTable(5), nullptr);
}

TEST(InterfaceGraphicsTest, InventoryBackgroundFollowsTheHeroClass) {
    RecordedSet r;
    // Indexed by class number. Six classes share three files: 0 with 3, 1 with 5, and 2 with 4.
    const char* files[6] = {"data\\inv\\inv.cel",     "data\\inv\\inv_rog.cel",
                            "data\\inv\\inv_sor.cel", "data\\inv\\inv.cel",
                            "data\\inv\\inv_sor.cel", "data\\inv\\inv_rog.cel"};
    for (int heroClass = 0; heroClass < 6; ++heroClass) {
        // Drops the constructor's entries, and later those of the previous class, so the log holds
        // just the load under test.
        r.log.clear();
        Image* background = r.set.loadInventoryBackground(heroClass);
        // Stops the test here on any other count, since the next check reads log[0].
        ASSERT_EQ(r.log.size(), 1u);
        EXPECT_EQ(r.log[0], std::string("icel 0 c ") + files[heroClass] + " 0x0") << heroClass;
        // The returned picture and the one in slot 29 must be the same object, so each class
        // change replaces what the slot hands out.
        EXPECT_EQ(r.set.textureForSlot(29), background);
    }
}

TEST(InterfaceGraphicsTest, StarMapPicturesAreNamedByNumberAndReplaced) {
    RecordedSet r;
    EXPECT_EQ(r.set.starMapPicture(), nullptr);
    // The number is padded to four digits, so 5 gives mapz0005 and 12 gives mapz0012. 31 is the
    // exception with a name of its own, and 30 checks the last number before it.
    const std::pair<int, const char*> cases[] = {
        {0, "items\\map\\mapz0000.cel"},  {5, "items\\map\\mapz0005.cel"},
        {9, "items\\map\\mapz0009.cel"},  {10, "items\\map\\mapz0010.cel"},
        {12, "items\\map\\mapz0012.cel"}, {30, "items\\map\\mapz0030.cel"},
        {31, "items\\map\\mapzdoom.cel"}};
    for (const auto& c : cases) {
        r.log.clear();
        IcelData* picture = r.set.loadStarMapPicture(c.first);
        ASSERT_EQ(r.log.size(), 1u);
        EXPECT_EQ(r.log[0], std::string("cel ") + c.second) << c.first;
        EXPECT_EQ(r.set.starMapPicture(), picture);
    }
    // After a release the accessor must give null again, as it did before the first load, and not
    // the old pointer.
    r.set.releaseStarMapPicture();
    EXPECT_EQ(r.set.starMapPicture(), nullptr);
}

}  // namespace
