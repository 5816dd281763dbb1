// The character file and the shared stash: round trips, checksum coverage, slots and bad files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>

#include "SaveFiles.h"
#include "SaveFixture.h"
#include "SaveTestHero.h"
#include "common/Log.h"
#include "common/SaveLayout.h"
#include "saves/SaveManager.h"
#include "support/TempDir.h"

using namespace savetest;
using testsupport::fileExists;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Checks SaveManager by saving filled heroes, reading the unpacked images of the character file
// and the shared stash back, and comparing or altering them at fixed offsets. Most tests that
// alter a file write it back and load it through a fresh manager, so the result must come from the
// file and not from the state of the manager that saved it. Loading needs a scan and then a
// selection, because a manager that has not scanned treats the slots as absent. Options, quick
// slots and the item registry live in singletons outside the hero, so some tests call resetGlobals
// between saving and loading to make sure the values came from the file.
class SaveManagerTest : public LoggedSaveTest {
  protected:

    // A hero of the seed saved in full into the slot by a manager of its own.
    void saveHeroInSlot(int slot, std::uint32_t seed, const std::string& name = "ARKANOS") {
        TestHero hero;
        fillHero(hero, seed, name);
        // This manager has not scanned, so the slot counts as absent and the claim succeeds. One
        // save writes both the character file and the shared stash.
        SaveManager writer;
        ASSERT_TRUE(writer.claimSlot(slot));
        ASSERT_TRUE(writer.saveCharacter(hero, false));
    }

    // Loads the slot the way the hero selection does: scan, select, load.
    bool loadSlot(SaveManager& manager, int slot, Player& hero) {
        // The scan must come first, since selectSlot refuses a slot that no scan has found. A
        // false result can come from the selection or from the load; tests that mean one of the
        // two arrange the header so that the other step passes.
        manager.scanSlots();
        return manager.selectSlot(slot) && manager.loadCharacter(hero, false);
    }

    // GoogleTest builds a new fixture object for each test and with it a new TempDir. The tests
    // count on that wherever they expect a slot or the stash to be absent.
    TempDir dir;
};

TEST_F(SaveManagerTest, FullHeroRoundTripsThroughBothFiles) {
    saveHeroInSlot(3, 7);
    // These images are the reference for the comparison at the end, so they are taken before the
    // second save overwrites the files.
    ByteBuffer savedCharacter = characterImage("Data\\player_save\\save3.chr");
    ByteBuffer savedStash = stashImage("Data\\player_save\\shared.box");
    // The double reaches every section the hero writes.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20}) {
        // A section runs up to the offset of the next one. Section 14 is left out of the list
        // because it is reserved. Without this check a section that was never written would be
        // zero in both images and the final comparison would still pass.
        const std::uint8_t* begin = savedCharacter.data() + savelayout::sectionOffset(n);
        const std::uint8_t* end = savedCharacter.data() + savelayout::sectionOffset(n + 1);
        EXPECT_TRUE(std::any_of(begin, end, [](std::uint8_t b) { return b != 0; })) << n;
    }

    // Clears what filling the hero left in the globals, so that the options, hotkeys and stamps
    // expected below must have come from the file.
    resetGlobals();
    // With the mixer off the volumes are saved as 0, so the second save at the end could not match
    // the first.
    GameOptions::instance().mixerEnabled = true;
    TestHero loaded;
    SaveManager manager;
    ASSERT_TRUE(loadSlot(manager, 3, loaded));
    EXPECT_EQ(manager.currentPlayer(), &loaded);
    EXPECT_EQ(loaded.stats.name, "ARKANOS");
    EXPECT_EQ(loaded.stats.heroClass, 1);
    // Seed 7 gives level 7 + 1 = 8.
    EXPECT_EQ(loaded.stats.level(), 8);
    EXPECT_EQ(loaded.stats.life, 62.0);  // 62.75 truncated
    EXPECT_EQ(loaded.stats.mana, 19.0);
    EXPECT_NE(loaded.inventory.backpack.itemStartingAt(3, 9), nullptr);
    EXPECT_NE(loaded.sharedStash[9].itemStartingAt(9, 9), nullptr);
    EXPECT_TRUE(loaded.inventory.weaponSetSwapped);
    // The registry count depends on the seed: 3 + 7 % 5 = 5 stamps.
    EXPECT_EQ(ItemRegistry::instance().stamps().size(), 3u + 7 % 5);
    EXPECT_EQ(PlayerController::instance().quickSlots.hotkeys[7]->id, 14);
    const GameOptions& o = GameOptions::instance();
    // Volumes are stored as whole steps and divided by 19 on loading, so step 12 becomes 12/19 and
    // step 19 would be full gain.
    EXPECT_FLOAT_EQ(o.listenerGain, 12.0f / 19.0f);
    EXPECT_FLOAT_EQ(o.musicGain, 5.0f / 19.0f);
    EXPECT_EQ(o.gammaLevel, 11);
    EXPECT_EQ(o.zoomLevel(), 7);
    EXPECT_FALSE(o.screenShake);
    EXPECT_EQ(o.tradeStashTab, 7);
    EXPECT_EQ(o.privateStashGroup, 3);
    EXPECT_EQ(o.messageBoxY, 456);
    EXPECT_EQ(loaded.townWalkIncrease, 7);

    // Saving what was loaded gives the same files byte for byte: every section came back.
    // (The attribute bonuses come from worn items, which the hero works out again; the
    // double sets them by hand.)
    loaded.stats.bonus[CharacterStats::Strength].value = 1;
    loaded.stats.bonus[CharacterStats::Magic].value = 2;
    loaded.stats.bonus[CharacterStats::Dexterity].value = 3;
    loaded.stats.bonus[CharacterStats::Vitality].value = 4;
    loaded.stats.bonus[CharacterStats::AllAttributes].value = 5;
    // Loading left slot 3 selected, so this save replaces the same file without another claim.
    ASSERT_TRUE(manager.saveCharacter(loaded, false));
    // The comparison is of whole images, so a field that is written but not read back shows up
    // here even if no expectation above names it.
    EXPECT_TRUE(sameBytes(characterImage("Data\\player_save\\save3.chr"), savedCharacter));
    EXPECT_TRUE(sameBytes(stashImage("Data\\player_save\\shared.box"), savedStash));
}

TEST_F(SaveManagerTest, HeaderAndSignatureOfASavedHero) {
    saveHeroInSlot(0, 7);
    ByteBuffer image = characterImage("Data\\player_save\\save0.chr");
    // The reads below each move the cursor on by four bytes, so their order is the layout: first
    // word, checksums, second word, then the header at offset 28.
    image.setCursor(0);
    EXPECT_EQ(static_cast<std::uint32_t>(image.readInt32()), 0xDEADBEEFu);
    auto sums = characterChecksums(image.data());
    for (std::int32_t sum : sums) EXPECT_EQ(image.readInt32(), sum);
    EXPECT_EQ(static_cast<std::uint32_t>(image.readInt32()), 0xDEAFBABEu);
    // Header: class, level, the attribute totals (base + bonus + all), difficulties, 0.
    const std::int32_t header[8] = {1, 8, 17 + 1 + 5, 27 + 2 + 5, 37 + 3 + 5, 47 + 4 + 5, 0, 0};
    for (std::int32_t v : header) EXPECT_EQ(image.readInt32(), v);

    ByteBuffer stash = stashImage("Data\\player_save\\shared.box");
    stash.setCursor(0);
    EXPECT_EQ(static_cast<std::uint32_t>(stash.readInt32()), 0xDEADBEEFu);
    // Steps over the word at offset 4, which is not checked here. The checksum follows at offset 8
    // and the second signature word at 12.
    stash.readInt32();
    EXPECT_EQ(stash.readInt32(), stashChecksum(stash.data()));
    EXPECT_EQ(static_cast<std::uint32_t>(stash.readInt32()), 0xDEAFBABEu);
}

// Difficulties 0 and 2 have quest 29 at 16 and 8 and count; difficulty 3 stops at 7 and does not.
// Difficulty 1 has its 16 on quest 28, which is not the final quest. The result is 2, so a gap
// between finished difficulties does not end the count.
TEST_F(SaveManagerTest, DifficultiesCompletedCountsTheFinalQuestAtEightOrMore) {
    TestHero hero;
    fillHero(hero, 7);
    // Clears the states fillHero may have given quest 29, so that just the values set below can
    // count.
    for (int d = 0; d < 4; ++d) hero.quests.quests[d][29].state = 0;
    hero.quests.quests[0][29].state = 16;
    hero.quests.quests[2][29].state = 8;
    hero.quests.quests[3][29].state = 7;
    hero.quests.quests[1][28].state = 16;
    SaveManager manager;
    EXPECT_EQ(manager.buildHeader(hero).difficultiesCompleted, 2);
}

TEST_F(SaveManagerTest, ChecksumsCoverTheirSectionsOnly) {
    saveHeroInSlot(0, 7);
    const std::string game = "Data\\player_save\\save0.chr";
    // Kept unchanged, so that each case damages one byte of a good image and damage does not add
    // up over the loop.
    const ByteBuffer original = characterImage(game);
    struct Case {
        // Position in the unpacked image, not in the packed file on disk.
        std::uint32_t offset;
        bool detected;
        const char* section;
    };
    // Rows marked false lie outside the checked sections, and such a file must still load. Offset
    // 40 is an attribute total in the header; it avoids the class at 28 and the level at 32, whose
    // damage could make the scan drop the slot before any load. Offset 62 is the third letter of
    // the name, as the record starts at 60.
    const Case cases[] = {
        {0, false, "0 first signature word"},
        {40, false, "1 header"},
        {62, true, "2 record"},
        {600, false, "3 spell levels"},
        {1100, false, "4 kill counts"},
        {3000, true, "5 quests"},
        {7690, false, "6 waypoints"},
        {7790, true, "7 quick slots"},
        {8000, true, "8 options"},
        {8190, true, "9 cursor item"},
        {9240, true, "10 swap flag"},
        {9781, true, "11 belt"},
        {16000, true, "12 backpack"},
        {20000, true, "13 registry"},
        {26500, true, "14 reserved"},
        {27300, false, "15 recipes"},
        {500000, true, "16 private stash"},
        {508400, true, "17 salvage"},
        {517900, true, "20 work slots"},
        {519000, false, "22 reserved"},
    };
    for (const Case& c : cases) {
        ByteBuffer damaged = original;
        // XOR with a nonzero value changes the byte whatever it held, so no case can leave the
        // image as it was.
        damaged.data()[c.offset] ^= 0x5A;
        ASSERT_TRUE(damaged.saveFile(game));
        TestHero hero;
        SaveManager manager;
        EXPECT_EQ(loadSlot(manager, 0, hero), !c.detected) << c.section;
    }
}

TEST_F(SaveManagerTest, MissingCharacterFileFailsAndLeavesTheHeroAsItWas) {
    TestHero hero;
    fillHero(hero, 3, "UNTOUCHED");
    SaveManager manager;  // nothing selected: the fallback file, which does not exist
    EXPECT_FALSE(manager.loadCharacter(hero, false));
    EXPECT_EQ(hero.stats.name, "UNTOUCHED");
    // The item that fillHero put on the cursor is still there, so the failed load did not clear
    // the hero before finding that the file was missing.
    EXPECT_NE(hero.inventory.cursorItem, nullptr);
    EXPECT_EQ(manager.currentPlayer(), nullptr);
}

TEST_F(SaveManagerTest, SavingBeforeAnySlotIsSelectedWritesTheFallbackFiles) {
    TestHero hero;
    fillHero(hero, 2);
    SaveManager manager;
    ASSERT_TRUE(manager.saveCharacter(hero, false));
    EXPECT_TRUE(fileExists("Data/player_save/err.chr"));
    EXPECT_TRUE(fileExists("Data/player_save/err.box"));
    EXPECT_FALSE(fileExists(hostSlot(0)));
    EXPECT_FALSE(fileExists(hostStash()));
    // The fallback files belong to no slot, so a scan does not list the hero saved in them.
    EXPECT_EQ(manager.scanSlots(), 0);
}

TEST_F(SaveManagerTest, DamagedHeroFilesAreLoggedLeftOffTheListAndKept) {
    saveHeroInSlot(2, 7);
    saveHeroInSlot(5, 8, "BRAM");
    saveHeroInSlot(7, 9, "CORIN");
    writeFile(hostSlot(5), "not a hero");  // does not unpack
    // A zeroed image of full size unpacks without error. It is the level of 0 in its header that
    // marks it as damaged, which is a different path from slot 5.
    ByteBuffer empty(savelayout::kCharacterFileSize, true);
    ASSERT_TRUE(empty.saveFile("Data\\player_save\\save7.chr"));  // level 0: no hero
    // Both files are read before the scan, to show afterwards that listing damaged files does not
    // rewrite them.
    const std::string five = readFile(hostSlot(5));
    const std::string seven = readFile(hostSlot(7));

    SaveManager manager;
    EXPECT_EQ(manager.scanSlots(), 1);
    EXPECT_EQ(manager.damagedSlots(), (std::vector<int>{5, 7}));
    const std::string log = readFile("log.txt");
    for (int slot : {5, 7}) {
        const std::string line = "save" + std::to_string(slot) + ".chr is damaged";
        // The first and last match being equal means at most one line. A missing line would also
        // pass, since both searches then return npos, so the next check is needed too.
        EXPECT_EQ(log.find(line), log.rfind(line)) << "one line each";
        EXPECT_NE(log.find(line), std::string::npos) << log;
    }
    EXPECT_EQ(readFile(hostSlot(5)), five);
    EXPECT_EQ(readFile(hostSlot(7)), seven);
    // A new hero never takes a damaged hero's slot.
    EXPECT_FALSE(manager.claimSlot(5));

    // A scan after the file is gone forgets it.
    std::remove(hostSlot(5).c_str());
    // The list of damaged slots is built anew by the scan: 5 is dropped because its file is gone,
    // while 7 is found damaged again.
    manager.scanSlots();
    EXPECT_EQ(manager.damagedSlots(), std::vector<int>{7});
}

TEST_F(SaveManagerTest, StashChecksumCoversThePagesOnly) {
    saveHeroInSlot(0, 7);
    const std::string game = "Data\\player_save\\shared.box";
    const ByteBuffer original = stashImage(game);
    struct Case {
        std::uint32_t offset;
        bool detected;
    };
    // Offsets 4, 20 and 150 lie before the pages and may change unnoticed; from 200 on, the damage
    // must be detected. The first word is not among the cases because clearing it turns the check
    // off, as the next test shows.
    for (const Case& c : {Case{4, false}, Case{20, false}, Case{150, false}, Case{200, true},
                          Case{50000, true}, Case{96199, true}}) {
        ByteBuffer damaged = original;
        damaged.data()[c.offset] ^= 0x21;
        ASSERT_TRUE(damaged.saveFile(game));
        TestHero hero;
        SaveManager manager;
        EXPECT_EQ(loadSlot(manager, 0, hero), !c.detected) << c.offset;
    }
}

TEST_F(SaveManagerTest, StashWithoutItsFirstWordIsAcceptedUnchecked) {
    saveHeroInSlot(0, 7);
    ByteBuffer stash = stashImage("Data\\player_save\\shared.box");
    stash.setCursor(0);
    stash.writeInt32(0);
    // Offset 5000 lies between 200 and 50000, which the test above shows to be covered. The load
    // can succeed here because the first word is 0.
    stash.data()[5000] ^= 0xFF;  // a page byte the checksum no longer matches
    ASSERT_TRUE(stash.saveFile("Data\\player_save\\shared.box"));
    TestHero hero;
    SaveManager manager;
    EXPECT_TRUE(loadSlot(manager, 0, hero));
}

TEST_F(SaveManagerTest, MissingStashLoadsEmptySharedPages) {
    saveHeroInSlot(0, 7);
    ASSERT_EQ(::unlink(hostStash()), 0);
    TestHero hero;
    // Fills the hero beforehand, so that empty pages after the load prove they were cleared and
    // not just left alone. Unlike a missing character file, a missing stash does not fail the
    // load.
    fillHero(hero, 9);
    SaveManager manager;
    ASSERT_TRUE(loadSlot(manager, 0, hero));
    for (const ItemGrid& page : hero.sharedStash) EXPECT_TRUE(page.empty());
}

TEST_F(SaveManagerTest, SecondHerosFirstSaveKeepsTheFirstHerosStash) {
    saveHeroInSlot(0, 7);
    const std::string stashBefore = readFile(hostStash());

    TestHero second;
    second.heroCode = 3;  // a new hero of class 2
    second.heroClass = 2;
    second.name = "SECOND";
    second.slot = 1;
    SaveManager manager;
    // The scan tells the manager that slot 0 is taken and slot 1 is free.
    manager.scanSlots();
    // The nonzero heroCode makes this a first save: the hero takes over the stash on disk instead
    // of writing its own empty pages over it. The code is then set to 0, so the next saveHero call
    // is a plain full save.
    ASSERT_TRUE(manager.saveHero(second));
    EXPECT_EQ(second.heroCode, 0);
    EXPECT_EQ(second.slot, 1);
    EXPECT_EQ(readFile(hostStash()), stashBefore);
    // The first hero's shared items came to the new hero.
    EXPECT_NE(second.sharedStash[9].itemStartingAt(9, 9), nullptr);
    EXPECT_NE(second.sharedStash[4].itemStartingAt(0, 4), nullptr);

    // Its later full saves write back the stash it now holds: the first hero's items.
    const ByteBuffer pagesBefore = stashImage("Data\\player_save\\shared.box");
    // This time the pages are written. They must equal the first hero's, or items would be lost as
    // soon as a second hero saves.
    ASSERT_TRUE(manager.saveHero(second));
    EXPECT_TRUE(sameBytes(stashImage("Data\\player_save\\shared.box"), pagesBefore));
    TestHero again;
    SaveManager reader;
    ASSERT_TRUE(loadSlot(reader, 1, again));
    EXPECT_EQ(again.stats.name, "SECOND");
    EXPECT_EQ(again.stats.heroClass, 2);
    EXPECT_NE(again.sharedStash[9].itemStartingAt(9, 9), nullptr);
}

TEST_F(SaveManagerTest, SavedHeroIsLoadedByItsCode) {
    saveHeroInSlot(4, 7);
    resetGlobals();
    TestHero hero;
    hero.heroCode = 8;  // a saved hero of class 1
    hero.name = "LOAD";
    hero.slot = 4;
    SaveManager manager;
    manager.scanSlots();
    // With this code saveHero loads the slot instead of writing to it. The placeholder name LOAD
    // gives way to the saved one, and the code drops to 0 so that later calls save.
    ASSERT_TRUE(manager.saveHero(hero));
    EXPECT_EQ(hero.heroCode, 0);
    EXPECT_EQ(hero.name, "ARKANOS");
    EXPECT_EQ(hero.heroClass, 1);
    EXPECT_EQ(hero.stats.level(), 8);
    EXPECT_EQ(manager.currentSlot(), 4);
    // A loaded hero already has his belongings, so he must not be given starting items.
    EXPECT_EQ(hero.startingItemsGiven, 0);
}

// ---- slots ----

TEST_F(SaveManagerTest, ScanListsSlotsByTheirHeaders) {
    saveHeroInSlot(0, 7, "FIRST");
    saveHeroInSlot(5, 12, "SIXTH");
    SaveManager manager;
    EXPECT_EQ(manager.scanSlots(), 2);
    std::vector<HeroSummary> present = manager.presentSlots();
    ASSERT_EQ(present.size(), 2u);
    EXPECT_EQ(present[0].slot, 0);
    EXPECT_EQ(present[0].name, "FIRST");
    EXPECT_EQ(present[1].slot, 5);
    EXPECT_EQ(present[1].name, "SIXTH");
    EXPECT_EQ(present[1].heroClass, 0);
    EXPECT_EQ(present[1].level, 13);
    // The list shows the total from the header: base 10 + seed 12, plus the strength bonus 1 and
    // the all-attributes bonus 5, which makes 28.
    EXPECT_EQ(present[1].strength, 10 + 12 + 1 + 5);
    EXPECT_TRUE(present[1].present);
}

TEST_F(SaveManagerTest, ScanListsAFileWithBadChecksumsThatThenFailsToLoad) {
    saveHeroInSlot(2, 7);
    ByteBuffer image = characterImage("Data\\player_save\\save2.chr");
    // The record starts at 60 and its class and level stand at 68 and 72 after the eight bytes of
    // ARKANOS and its NUL. Offset 100 misses both, so it is the checksum and not the range check
    // that refuses the load.
    image.data()[100] ^= 1;  // the record: C1 no longer matches
    ASSERT_TRUE(image.saveFile("Data\\player_save\\save2.chr"));
    SaveManager manager;
    // The scan goes by the header, which is intact, so the hero is listed and the damage is found
    // when he is loaded.
    EXPECT_EQ(manager.scanSlots(), 1);
    TestHero hero;
    ASSERT_TRUE(manager.selectSlot(2));
    EXPECT_FALSE(manager.loadCharacter(hero, false));
}

TEST_F(SaveManagerTest, ScanSkipsBadHeadersAndDamagedFiles) {
    saveHeroInSlot(0, 7);
    const std::string good = readFile(hostSlot(0));
    // Copies slot 0 with another class at offset 28 and level at 32. No new signature is needed
    // because the checksums do not cover the header. Slot 0 must stay intact, as each call reads
    // it again.
    auto withHeader = [](std::int32_t heroClass, std::int32_t level) {
        ByteBuffer image = characterImage("Data\\player_save\\save0.chr");
        image.setCursor(28);
        image.writeInt32(heroClass);
        image.writeInt32(level);
        return image;
    };
    ASSERT_TRUE(withHeader(6, 5).saveFile("Data\\player_save\\save1.chr"));
    ASSERT_TRUE(withHeader(-1, 5).saveFile("Data\\player_save\\save2.chr"));
    ASSERT_TRUE(withHeader(2, 0).saveFile("Data\\player_save\\save3.chr"));
    ASSERT_TRUE(withHeader(2, 61).saveFile("Data\\player_save\\save4.chr"));
    // Class 5 and level 60 are the highest accepted values; 6 and 61 above are one too many, and
    // -1 and 0 one too few.
    ASSERT_TRUE(withHeader(5, 60).saveFile("Data\\player_save\\save5.chr"));
    writeFile(hostSlot(6), good.substr(0, good.size() / 2));  // truncated stream
    writeFile(hostSlot(7), "not a zlib stream at all");
    writeFile(hostSlot(8), "");
    ::mkdir(hostSlot(9).c_str(), 0755);  // a folder where a file belongs
    // A complete zlib stream of a few zero bytes: the rest of the image must not
    // show the previous slot's header.
    ByteBuffer tiny(16, true);
    // The 16 bytes end before offset 28, where the class would stand.
    ASSERT_TRUE(tiny.saveFile("Data\\player_save\\save10.chr"));

    SaveManager manager;
    EXPECT_EQ(manager.scanSlots(), 2);
    std::vector<HeroSummary> present = manager.presentSlots();
    ASSERT_EQ(present.size(), 2u);
    EXPECT_EQ(present[0].slot, 0);
    EXPECT_EQ(present[1].slot, 5);
    // One slot of each kind: a bad header, a truncated stream, and an image too short to hold a
    // header.
    for (int slot : {1, 6, 10}) EXPECT_FALSE(manager.selectSlot(slot)) << slot;
}

TEST_F(SaveManagerTest, SelectClaimAndDelete) {
    saveHeroInSlot(0, 7);
    SaveManager manager;
    EXPECT_FALSE(manager.selectSlot(1));  // before the scan every slot is absent
    manager.scanSlots();
    // Refused because the scan found a hero there; claiming is for free slots and must not
    // overwrite him.
    EXPECT_FALSE(manager.claimSlot(0));
    EXPECT_FALSE(manager.selectSlot(-1));
    // Slots run from 0 to 31, so 32 is the first number past the end.
    EXPECT_FALSE(manager.selectSlot(32));
    EXPECT_FALSE(manager.claimSlot(32));
    EXPECT_TRUE(manager.selectSlot(0));
    EXPECT_EQ(manager.characterFileName(), "Data\\player_save\\save0.chr");
    EXPECT_EQ(manager.stashFileName(), "Data\\player_save\\shared.box");
    // Claiming makes the slot current and changes the file names at once, but writes no file. That
    // is why the last scan of this test still finds no hero.
    EXPECT_TRUE(manager.claimSlot(1));
    EXPECT_EQ(manager.currentSlot(), 1);
    EXPECT_EQ(manager.characterFileName(), "Data\\player_save\\save1.chr");

    EXPECT_TRUE(manager.deleteSlot(0));
    EXPECT_FALSE(fileExists(hostSlot(0)));
    // The deleted slot counts as absent right away, without a new scan, and a second delete has
    // nothing to remove.
    EXPECT_FALSE(manager.selectSlot(0));
    EXPECT_FALSE(manager.deleteSlot(0));
    EXPECT_TRUE(fileExists(hostStash()));  // deleting a hero leaves the shared stash
    EXPECT_EQ(manager.scanSlots(), 0);
}

TEST_F(SaveManagerTest, SavePathNamesSlotsAndTheStash) {
    EXPECT_EQ(savePath(0), "Data\\player_save\\save0.chr");
    EXPECT_EQ(savePath(31), "Data\\player_save\\save31.chr");
    // A negative number gives the path of the stash, not of a slot.
    EXPECT_EQ(savePath(-1), "Data\\player_save\\shared.box");
}

// ---- names and wild contents ----

TEST_F(SaveManagerTest, NamesAreCappedAtThirtyOneBytes) {
    TestHero hero;
    fillHero(hero, 7, std::string(40, 'N'));
    SaveManager manager;
    ASSERT_TRUE(manager.claimSlot(0));
    ASSERT_TRUE(manager.saveCharacter(hero, false));
    ByteBuffer image = characterImage("Data\\player_save\\save0.chr");
    // The record starts at 60, so 31 letters fill 60 to 90, the NUL stands at 91 and the class
    // begins at 92.
    EXPECT_EQ(image.data()[90], 'N');
    EXPECT_EQ(image.data()[91], 0);
    image.setCursor(92);
    EXPECT_EQ(image.readInt32(), 1);  // the class right after the NUL

    // The same file with its NUL overwritten: the name stops at 31 and the class is still read.
    image.data()[91] = 'X';
    // Byte 91 is covered by a checksum. Without new sums the file would be refused for the
    // mismatch and the reading of the name would go untested.
    signCharacterImage(image);
    ASSERT_TRUE(image.saveFile("Data\\player_save\\save0.chr"));
    TestHero loaded;
    SaveManager reader;
    ASSERT_TRUE(loadSlot(reader, 0, loaded));
    EXPECT_EQ(loaded.stats.name, std::string(31, 'N'));
    EXPECT_EQ(loaded.stats.heroClass, 1);
    EXPECT_EQ(loaded.stats.level(), 8);
    ASSERT_EQ(reader.presentSlots().size(), 1u);
    // The scan reads the name by itself, so the cap has to hold there as well as in the load.
    EXPECT_EQ(reader.presentSlots()[0].name, std::string(31, 'N'));
}

TEST_F(SaveManagerTest, ShortNamesMoveTheIntegersUp) {
    TestHero hero;
    fillHero(hero, 7, "AB");
    SaveManager manager;
    ASSERT_TRUE(manager.claimSlot(0));
    ASSERT_TRUE(manager.saveCharacter(hero, false));
    ByteBuffer image = characterImage("Data\\player_save\\save0.chr");
    // The name takes just its own length and the NUL: A and B at 60 and 61, the NUL at 62, the
    // integers from 63. With ARKANOS they start at 68, so the record has no fixed offsets after
    // the name.
    EXPECT_EQ(image.data()[62], 0);
    image.setCursor(63);
    // Class 1 and level 8 come first, then experience 1000 + 7; the life and mana at the end, 62
    // and 19, are saved without their fractions.
    for (std::int32_t v : {1, 8, 1007, 2007, 17, 27, 37, 47, 10, 62, 19}) {
        EXPECT_EQ(image.readInt32(), v);
    }
}

TEST_F(SaveManagerTest, RecordOutOfRangeIsRefusedBeforeAnythingIsRead) {
    saveHeroInSlot(0, 7);
    for (auto classAndLevel : {std::pair<int, int>{6, 8}, {-2, 8}, {1, 0}, {1, 61}}) {
        ByteBuffer image = characterImage("Data\\player_save\\save0.chr");
        image.setCursor(60 + 8);  // "ARKANOS" and its NUL
        image.writeInt32(classAndLevel.first);
        image.writeInt32(classAndLevel.second);
        // Signed again so that the range check is what refuses the file. The header still holds a
        // valid class and level, so the slot is listed and the refusal comes from the load.
        signCharacterImage(image);
        ASSERT_TRUE(image.saveFile("Data\\player_save\\save1.chr"));
        TestHero hero;
        fillHero(hero, 3, "BEFORE");
        SaveManager manager;
        EXPECT_FALSE(loadSlot(manager, 1, hero))
            << classAndLevel.first << "/" << classAndLevel.second;
        // The old name shows that class and level are checked before the hero is touched.
        EXPECT_EQ(hero.stats.name, "BEFORE");
    }
}

TEST_F(SaveManagerTest, WildSectionContentsReadSafely) {
    saveHeroInSlot(0, 7);
    ByteBuffer image = characterImage("Data\\player_save\\save0.chr");
    // Item slots with no class code, an unknown quick-slot kind, a huge registry count,
    // a town walk increase far out of range and odd option values.
    image.data()[savelayout::sectionOffset(9)] = 1;
    image.data()[savelayout::sectionOffset(12)] = 16;
    image.data()[savelayout::sectionOffset(7) + 2] = 200;
    image.setCursor(savelayout::sectionOffset(13));
    image.writeInt32(0x7FFFFFFF);
    image.setCursor(savelayout::sectionOffset(8));
    image.writeInt32(-5);  // master volume
    image.writeInt32(20);  // music: gain above 1
    image.writeInt32(19);  // sound
    image.writeInt32(77);  // gamma
    image.writeInt32(-1);  // zoom
    image.setCursor(savelayout::sectionOffset(8) + 30);
    image.writeInt16(30000);  // town walk increase
    // The sections changed above are covered by checksums, so without this the load would stop
    // before reading any of the wild values.
    signCharacterImage(image);
    ASSERT_TRUE(image.saveFile("Data\\player_save\\save0.chr"));

    resetGlobals();
    GameOptions& o = GameOptions::instance();
    // Sets valid values that differ from those in the file, so that the checks below can tell an
    // option that was kept from one that was overwritten.
    o.mixerEnabled = true;
    o.listenerGain = 0.5f;
    o.musicGain = 0.25f;
    o.gammaLevel = 3;
    o.setZoomLevel(4);
    TestHero hero;
    SaveManager manager;
    ASSERT_TRUE(loadSlot(manager, 0, hero));
    EXPECT_EQ(hero.inventory.cursorItem, nullptr);
    EXPECT_EQ(hero.inventory.backpack.itemAt(0, 0), nullptr);
    // The unknown kind 200 falls back to the attack skill, so the slot still points at a usable
    // skill.
    EXPECT_EQ(PlayerController::instance().quickSlots.active[0],
              &hero.stats.skills[CharacterStats::kAttackSkill]);
    // The count read from the file is capped at 500, which keeps a wild number from driving the
    // loop or the size of the registry.
    EXPECT_EQ(ItemRegistry::instance().stamps().size(), 500u);
    // Options out of range keep their present value: -5 for the master volume, 20 for music (20/19
    // is above 1), 77 for gamma and -1 for zoom. The sound step 19 is the top of the range and is
    // taken as 1.0.
    EXPECT_FLOAT_EQ(o.listenerGain, 0.5f);
    EXPECT_FLOAT_EQ(o.musicGain, 0.25f);
    EXPECT_FLOAT_EQ(o.soundGain, 1.0f);
    EXPECT_EQ(o.gammaLevel, 3);
    EXPECT_EQ(o.zoomLevel(), 4);
    // Unlike the options, a town walk increase out of range becomes 0; it is neither kept nor cut
    // to the nearest limit.
    EXPECT_EQ(hero.townWalkIncrease, 0);
}

TEST_F(SaveManagerTest, OptionsFollowTheMixerAndTheLevelInPlay) {
    GameOptions& o = GameOptions::instance();
    TestHero hero;
    fillHero(hero, 8);  // monster on-hit effects on
    o.mixerEnabled = false;
    SaveManager manager;
    ASSERT_TRUE(manager.claimSlot(0));
    ASSERT_TRUE(manager.saveCharacter(hero, false));
    ByteBuffer image = characterImage("Data\\player_save\\save0.chr");
    image.setCursor(savelayout::sectionOffset(8));
    // The first three integers of the section are the master, music and sound volumes.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(image.readInt32(), 0) << "volume " << i;

    // The same file is loaded twice with levelInPlay as the one difference. The monster effects
    // option is taken from the file either way, but worldEffects follows it just when a level is
    // in play.
    o.levelInPlay = false;
    o.worldEffects = false;
    ASSERT_TRUE(manager.loadCharacter(hero, true));
    EXPECT_TRUE(o.monsterOnHitEffects);
    EXPECT_FALSE(o.worldEffects);
    o.levelInPlay = true;
    ASSERT_TRUE(manager.loadCharacter(hero, true));
    EXPECT_TRUE(o.worldEffects);
}

}  // namespace
