// Saves that must never lose a hero: missing folders, failed writes, foreign slots, failed loads.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "SaveFiles.h"
#include "SaveFixture.h"
#include "SaveTestHero.h"
#include "common/Log.h"
#include "saves/SaveManager.h"
#include "support/ImmutableFile.h"
#include "support/TempDir.h"

using namespace savetest;
using testsupport::fileExists;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

class SaveMendsTest : public LoggedSaveTest {
  protected:
    std::string loadedName(int slot) {
        TestHero hero;
        SaveManager reader;
        reader.scanSlots();
        if (!reader.selectSlot(slot) || !reader.loadCharacter(hero, false)) return "<no load>";
        return hero.stats.name;
    }

    void damage(const std::string& game, std::uint32_t offset, bool stash) {
        ByteBuffer image = stash ? stashImage(game) : characterImage(game);
        image.data()[offset] ^= 0x40;
        ASSERT_TRUE(image.saveFile(game));
    }

    // Heroes FIRST in slot 0 and SECOND in slot 1, then SECOND's full save with his first stash
    // page emptied, kept but waiting: save1.chr is held immutable by `locked`. The staged files
    // go to the arguments. False (the test skipped) where the flag cannot be set.
    bool leaveASaveWaiting(testsupport::ImmutableFile& locked, std::string& stagedHero,
                           std::string& stagedStash) {
        if (!locked.held()) return false;
        TestHero hero;
        SaveManager manager;
        manager.scanSlots();
        EXPECT_TRUE(manager.selectSlot(1));
        EXPECT_TRUE(manager.loadCharacter(hero, false));
        hero.sharedStash[0].clear();
        EXPECT_FALSE(manager.saveCharacter(hero, false));
        EXPECT_EQ(manager.problem(), (SaveProblem{SaveProblem::SaveKept, "SAVE1.CHR"}));
        stagedHero = readFile(hostSlot(1) + ".new");
        stagedStash = readFile(std::string(hostStash()) + ".new");
        EXPECT_FALSE(stagedHero.empty());
        EXPECT_FALSE(stagedStash.empty());
        return true;
    }

    static constexpr const char* kWaitingSaveFinished =
        "SAVE: The save that waited in Data\\player_save\\save.journal is finished: its files "
        "are in place.";

    TempDir dir;
};

TEST_F(SaveMendsTest, MissingSaveFolderIsCreated) {
    ASSERT_FALSE(fileExists("Data"));
    saveHeroInSlot(0, 7, "FRESH");
    EXPECT_TRUE(fileExists(hostSlot(0)));
    EXPECT_TRUE(fileExists(hostStash()));
    EXPECT_EQ(loadedName(0), "FRESH");
}

TEST_F(SaveMendsTest, FailedCharacterWriteIsReportedLoggedAndKeepsTheStash) {
    TestHero hero;
    fillHero(hero, 7, "FIRST");
    SaveManager manager;
    ASSERT_TRUE(manager.claimSlot(0));
    ASSERT_TRUE(manager.saveCharacter(hero, false));
    const std::string stashBefore = readFile(hostStash());

    ASSERT_EQ(::unlink(hostSlot(0).c_str()), 0);
    ASSERT_EQ(::mkdir(hostSlot(0).c_str(), 0755), 0);  // the rename over it must fail
    hero.sharedStash[0].clear();
    EXPECT_FALSE(manager.saveCharacter(hero, false));
    EXPECT_TRUE(logHas("SAVE: Cannot write Data\\player_save\\save0.chr."));
    EXPECT_EQ(manager.problem(), (SaveProblem{SaveProblem::CannotWrite, "SAVE0.CHR"}));
    EXPECT_EQ(manager.failureNotice(),
              "SAVE0.CHR CANNOT BE WRITTEN. MAKE THE FILE AND ITS FOLDER WRITABLE.");
    // The stash is not written after a failed character write: the pair stays consistent.
    EXPECT_EQ(readFile(hostStash()), stashBefore);
}

// The character file is not replaced alone: when the stash cannot be written the pair
// saved before stays, so an item moved between the two is neither lost nor doubled.
TEST_F(SaveMendsTest, FailedStashWriteKeepsThePreviousPairAndIsLogged) {
    TestHero hero;
    fillHero(hero, 7, "FIRST");
    SaveManager manager;
    ASSERT_TRUE(manager.claimSlot(0));
    ASSERT_TRUE(manager.saveCharacter(hero, false));
    const std::string characterBefore = readFile(hostSlot(0));
    ASSERT_EQ(::unlink(hostStash()), 0);
    ASSERT_EQ(::mkdir(hostStash(), 0755), 0);
    fillHero(hero, 8, "FIRST");
    EXPECT_FALSE(manager.saveCharacter(hero, false));
    EXPECT_TRUE(logHas("SAVE: Cannot write Data\\player_save\\shared.box."));
    EXPECT_EQ(manager.problem(), (SaveProblem{SaveProblem::CannotWrite, "SHARED.BOX"}));
    EXPECT_EQ(readFile(hostSlot(0)), characterBefore);
}

TEST_F(SaveMendsTest, NewHeroWhoseSlotIsTakenNeverOverwritesAnotherHero) {
    saveHeroInSlot(2, 7, "OWNER");
    const std::string ownerFile = readFile(hostSlot(2));
    SaveManager manager;
    manager.scanSlots();
    ASSERT_TRUE(manager.selectSlot(2));  // left selected by an earlier look at the slot

    TestHero newcomer;
    newcomer.heroCode = 1;
    newcomer.slot = 2;
    newcomer.name = "NEWCOMER";
    ASSERT_TRUE(manager.saveHero(newcomer));
    EXPECT_EQ(newcomer.startingItemsGiven, 0);  // given where a new hero is made, not here
    EXPECT_EQ(readFile(hostSlot(2)), ownerFile);
    EXPECT_EQ(newcomer.slot, 0);
    EXPECT_EQ(manager.currentSlot(), 0);
    EXPECT_FALSE(fileExists("Data/player_save/err.chr"));
    EXPECT_EQ(loadedName(0), "NEWCOMER");
    EXPECT_EQ(loadedName(2), "OWNER");
}

TEST_F(SaveMendsTest, NewHeroNeverTakesASlotWhoseFileExistsEvenUnscanned) {
    saveHeroInSlot(0, 7, "OWNER");
    const std::string ownerFile = readFile(hostSlot(0));
    SaveManager manager;  // no scan: every slot record is absent
    TestHero newcomer;
    newcomer.heroCode = 2;
    newcomer.slot = 0;
    newcomer.name = "NEWCOMER";
    ASSERT_TRUE(manager.saveHero(newcomer));
    EXPECT_EQ(readFile(hostSlot(0)), ownerFile);
    EXPECT_EQ(newcomer.slot, 1);
    EXPECT_EQ(loadedName(1), "NEWCOMER");
}

TEST_F(SaveMendsTest, NewHeroWithNoFreeSlotIsNotSavedAnywhere) {
    ASSERT_EQ(::system("mkdir -p Data/player_save"), 0);
    for (int slot = 0; slot < SaveManager::kSlotCount; ++slot) writeFile(hostSlot(slot), "taken");
    SaveManager manager;
    manager.scanSlots();
    TestHero newcomer;
    newcomer.heroCode = 1;
    newcomer.slot = 4;
    newcomer.name = "HOMELESS";
    EXPECT_FALSE(manager.saveHero(newcomer));
    EXPECT_EQ(newcomer.heroCode, 0);
    for (int slot = 0; slot < SaveManager::kSlotCount; ++slot)
        EXPECT_EQ(readFile(hostSlot(slot)), "taken");
    EXPECT_FALSE(fileExists("Data/player_save/err.chr"));
    EXPECT_TRUE(logHas("no free slot"));
}

TEST_F(SaveMendsTest, SaveIntoASlotTheHeroDidNotLoadFromIsRefused) {
    saveHeroInSlot(0, 7, "MINE");
    saveHeroInSlot(1, 8, "OTHER");
    const std::string otherFile = readFile(hostSlot(1));
    TestHero hero;
    SaveManager manager;
    manager.scanSlots();
    ASSERT_TRUE(manager.selectSlot(0));
    ASSERT_TRUE(manager.loadCharacter(hero, false));
    ASSERT_TRUE(manager.selectSlot(1));
    EXPECT_FALSE(manager.saveCharacter(hero, false));
    EXPECT_EQ(readFile(hostSlot(1)), otherFile);
    // Back on its own slot it saves again.
    ASSERT_TRUE(manager.selectSlot(0));
    EXPECT_TRUE(manager.saveCharacter(hero, false));
    // A deleted slot is no longer the hero's to write.
    ASSERT_TRUE(manager.deleteSlot(0));
    EXPECT_FALSE(manager.saveCharacter(hero, false));
    EXPECT_FALSE(fileExists(hostSlot(0)));
}

TEST_F(SaveMendsTest, AfterAFailedLoadNothingIsWrittenOverTheFiles) {
    saveHeroInSlot(1, 7, "VICTIM");
    damage("Data\\player_save\\save1.chr", 100, false);
    const std::string characterBefore = readFile(hostSlot(1));
    const std::string stashBefore = readFile(hostStash());

    TestHero hero;
    hero.heroCode = 8;
    hero.slot = 1;
    hero.name = "LOAD";
    SaveManager manager;
    manager.scanSlots();
    EXPECT_FALSE(manager.saveHero(hero));
    EXPECT_EQ(hero.heroCode, 0);
    // The hero's next saves (on entering a level, every 30 s) must not destroy the file.
    EXPECT_FALSE(manager.saveHero(hero));
    EXPECT_FALSE(manager.saveCharacter(hero, true));
    EXPECT_EQ(readFile(hostSlot(1)), characterBefore);
    EXPECT_EQ(readFile(hostStash()), stashBefore);
    EXPECT_TRUE(logHas("LOAD: Data\\player_save\\save1.chr fails its checksum."));
}

// A load asked for again (the console's) that fails leaves the hero in play as he was, and his
// saves go on over the files that did not load: he is their one good copy. The log says what
// failed.
TEST_F(SaveMendsTest, AFailedReloadLeavesTheHeroInPlayAndSavingOn) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* logged;
    };
    const Case cases[] = {
        {"both files gone",
         [] {
             ASSERT_EQ(::unlink(hostSlot(0).c_str()), 0);
             ASSERT_EQ(::unlink(hostStash()), 0);
         },
         "LOAD: Data\\player_save\\save0.chr is missing."},
        {"the character file damaged",
         [this] { damage("Data\\player_save\\save0.chr", 100, false); },
         "LOAD: Data\\player_save\\save0.chr fails its checksum."},
        {"the character file no zlib stream", [] { writeFile(hostSlot(0), "not a hero"); },
         "LOAD: Data\\player_save\\save0.chr cannot be read."},
        {"the stash damaged", [this] { damage("Data\\player_save\\shared.box", 4000, true); },
         "LOAD: Data\\player_save\\shared.box fails its checksum."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir caseDir;
        Log::open();
        saveHeroInSlot(0, 7, "KEPT");
        SaveManager manager;
        manager.scanSlots();
        TestHero hero;
        hero.heroCode = 7;
        hero.slot = 0;
        ASSERT_TRUE(manager.saveHero(hero));
        hero.stats.experience = 4321u;  // won since the load

        c.spoil();
        EXPECT_FALSE(manager.loadCharacter(hero, false));
        EXPECT_EQ(hero.stats.name, "KEPT");
        EXPECT_EQ(hero.stats.experience, 4321u);
        EXPECT_TRUE(logHas(c.logged));

        EXPECT_TRUE(manager.saveHero(hero)) << "the hero's next save";
        EXPECT_FALSE(logHas("Not saved")) << readFile("log.txt");
        TestHero again;
        SaveManager reader;
        reader.scanSlots();
        ASSERT_TRUE(reader.selectSlot(0));
        ASSERT_TRUE(reader.loadCharacter(again, false));
        EXPECT_EQ(again.stats.name, "KEPT");
        EXPECT_EQ(again.stats.experience, 4321u);
        Log::close();
    }
}

// A signed file whose hero sections hold values no table has: refused with the reason, the
// hero as it was, and neither file written afterwards.
TEST_F(SaveMendsTest, DamagedHeroSectionRefusesTheLoadAndSaysWhy) {
    saveHeroInSlot(1, 7, "VICTIM");
    ByteBuffer image = characterImage("Data\\player_save\\save1.chr");
    image.setCursor(savelayout::sectionOffset(savelayout::kSpellLevelSection) + 4 * 9);
    image.writeInt32(-40);  // spell 9
    signCharacterImage(image);
    ASSERT_TRUE(image.saveFile("Data\\player_save\\save1.chr"));
    const std::string characterBefore = readFile(hostSlot(1));
    const std::string stashBefore = readFile(hostStash());

    TestHero hero;
    fillHero(hero, 3, "UNTOUCHED");
    SaveManager manager;
    manager.scanSlots();
    ASSERT_TRUE(manager.selectSlot(1));
    EXPECT_FALSE(manager.loadCharacter(hero, false));
    EXPECT_EQ(hero.stats.name, "UNTOUCHED");
    EXPECT_EQ(hero.stats.spells[9].level, (9 * 3 + 3) % 16);
    EXPECT_FALSE(manager.saveCharacter(hero, false));
    EXPECT_EQ(readFile(hostSlot(1)), characterBefore);
    EXPECT_EQ(readFile(hostStash()), stashBefore);
    EXPECT_TRUE(
        logHas("LOAD: Data\\player_save\\save1.chr: spell 9 is saved at level -40, "
               "outside 0..127."));
}

TEST_F(SaveMendsTest, LoadOfAnAbsentSlotIsRefusedAndWritesNothing) {
    saveHeroInSlot(0, 7, "SELECTED");
    const std::string before = readFile(hostSlot(0));
    SaveManager manager;
    manager.scanSlots();
    ASSERT_TRUE(manager.selectSlot(0));
    TestHero hero;
    hero.heroCode = 7;
    hero.slot = 5;  // no file: the load must not fall back to the selected slot 0
    EXPECT_FALSE(manager.saveHero(hero));
    EXPECT_NE(hero.stats.name, "SELECTED");
    EXPECT_FALSE(manager.saveHero(hero));
    EXPECT_EQ(readFile(hostSlot(0)), before);
}

TEST_F(SaveMendsTest, DamagedStashRefusesLoadsAndIsNeverOverwritten) {
    saveHeroInSlot(0, 7, "FIRST");
    damage("Data\\player_save\\shared.box", 4000, true);
    const std::string stashBefore = readFile(hostStash());
    const std::string firstBefore = readFile(hostSlot(0));

    SaveManager manager;
    manager.scanSlots();
    EXPECT_EQ(manager.presentSlots().size(), 1u) << "the hero is listed";
    EXPECT_EQ(manager.problem(), (SaveProblem{SaveProblem::StashDamaged, "SHARED.BOX"}))
        << "and the scan tells what keeps him from loading";
    TestHero first;
    first.heroCode = 8;
    first.slot = 0;
    EXPECT_FALSE(manager.saveHero(first));
    EXPECT_EQ(manager.failureNotice(),
              "THE SHARED STASH SHARED.BOX IS DAMAGED. PUT BACK A GOOD COPY OF IT, OR MOVE IT "
              "AWAY TO PLAY WITH AN EMPTY SHARED STASH.");
    EXPECT_TRUE(logHas("LOAD: Data\\player_save\\shared.box fails its checksum"));
    EXPECT_FALSE(manager.saveHero(first));
    EXPECT_EQ(readFile(hostSlot(0)), firstBefore);

    // A new hero is still created, but its saves leave the damaged stash alone.
    TestHero newcomer;
    newcomer.heroCode = 4;
    newcomer.heroClass = 3;
    newcomer.slot = 3;
    newcomer.name = "NEWCOMER";
    EXPECT_TRUE(manager.saveHero(newcomer));
    EXPECT_TRUE(fileExists(hostSlot(3)));
    EXPECT_TRUE(manager.saveHero(newcomer));
    EXPECT_EQ(readFile(hostStash()), stashBefore);
    EXPECT_TRUE(logHas("SAVE: Data\\player_save\\shared.box not written"));

    // Once the stash is removed the hero loads, and its next save writes a good stash.
    ASSERT_EQ(::unlink(hostStash()), 0);
    TestHero again;
    again.heroCode = 10;
    again.slot = 3;
    ASSERT_TRUE(manager.saveHero(again));
    EXPECT_EQ(again.name, "NEWCOMER");
    EXPECT_TRUE(manager.saveHero(again));
    EXPECT_TRUE(fileExists(hostStash()));
    EXPECT_EQ(loadedName(3), "NEWCOMER");
}

// A stash that is there but does not read is no empty stash: the hero is refused (the log
// names the file), and neither the hero's saves nor a new hero's ever write over it.
TEST_F(SaveMendsTest, UnreadableStashRefusesLoadsAndIsNeverOverwritten) {
    struct Case {
        const char* what;
        void (*damage)();
        SaveProblem::Kind told = SaveProblem::StashDamaged;
    };
    const Case cases[] = {
        {"truncated",
         [] {
             std::string bytes = readFile(hostStash());
             writeFile(hostStash(), bytes.substr(0, bytes.size() / 2));
         }},
        {"empty", [] { writeFile(hostStash(), ""); }},
        {"zlib stream damaged",
         [] {
             std::string bytes = readFile(hostStash());
             bytes[bytes.size() / 2] ^= 0x5A;
             writeFile(hostStash(), bytes);
         }},
        {"not zlib at all", [] { writeFile(hostStash(), "shared pages, honestly"); }},
        {"a folder in its place",
         [] {
             ASSERT_EQ(::unlink(hostStash()), 0);
             ASSERT_EQ(::mkdir(hostStash(), 0755), 0);
         },
         SaveProblem::StashIsFolder},
        {"no read permission", [] { ASSERT_EQ(::chmod(hostStash(), 0200), 0); },
         SaveProblem::StashUnreadable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool permissions = std::string(c.what) == "no read permission";
        if (permissions && ::geteuid() == 0) continue;  // the superuser reads it anyway
        TempDir caseDir;
        Log::open();
        saveHeroInSlot(0, 7, "FIRST");
        const std::string pristine = readFile(hostStash());
        c.damage();
        struct stat before;
        ASSERT_EQ(::stat(hostStash(), &before), 0);
        const bool isFile = S_ISREG(before.st_mode);
        const std::string stashBefore = permissions || !isFile ? pristine : readFile(hostStash());
        const std::string firstBefore = readFile(hostSlot(0));

        SaveManager manager;
        manager.scanSlots();
        EXPECT_EQ(manager.problem(), (SaveProblem{c.told, "SHARED.BOX"}));
        TestHero first;
        first.heroCode = 7;
        first.slot = 0;
        EXPECT_FALSE(manager.saveHero(first));
        EXPECT_EQ(manager.problem(), (SaveProblem{c.told, "SHARED.BOX"}));
        EXPECT_FALSE(manager.saveHero(first));  // the hero's next save, as on entering a level
        EXPECT_TRUE(logHas("LOAD: Data\\player_save\\shared.box cannot be read."));

        TestHero newcomer;
        newcomer.heroCode = 2;
        newcomer.slot = 1;
        newcomer.name = "NEWCOMER";
        EXPECT_TRUE(manager.saveHero(newcomer));
        EXPECT_TRUE(manager.saveHero(newcomer));

        EXPECT_EQ(readFile(hostSlot(0)), firstBefore);
        struct stat after;
        ASSERT_EQ(::stat(hostStash(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (isFile) {
            ::chmod(hostStash(), 0644);
            EXPECT_EQ(readFile(hostStash()), stashBefore);
        }
        Log::close();
    }
}

TEST_F(SaveMendsTest, WhatKilledSavesLeftIsClearedAtTheNextScanOrSave) {
    saveHeroInSlot(0, 7, "FIRST");
    const std::vector<std::string> leftovers = {"save0.chr.tmpQ1w2E3",    "shared.box.tmpAAAAAA",
                                                "save.journal.tmp0a1B2c", "save31.chr.tmpzzzzzz",
                                                "save0.chr.new",          "shared.box.new"};
    const std::vector<std::string> others = {"notes.txt.tmpABCDEF", "save32.chr.tmpABCDEF",
                                             "save0.chr.bak", "save0.chr.tmpABC", "other.new"};
    for (const auto& name : leftovers) writeFile("Data/player_save/" + name, "x");
    for (const auto& name : others) writeFile("Data/player_save/" + name, "x");
    SaveManager manager;
    manager.scanSlots();
    for (const auto& name : leftovers) EXPECT_FALSE(fileExists("Data/player_save/" + name)) << name;
    for (const auto& name : others) EXPECT_TRUE(fileExists("Data/player_save/" + name)) << name;

    writeFile("Data/player_save/save0.chr.tmpR4t5Y6", "x");
    TestHero hero;
    ASSERT_TRUE(manager.selectSlot(0));
    ASSERT_TRUE(manager.loadCharacter(hero, false));
    ASSERT_TRUE(manager.saveCharacter(hero, false));
    EXPECT_FALSE(fileExists("Data/player_save/save0.chr.tmpR4t5Y6"));
    EXPECT_EQ(loadedName(0), "FIRST");
}

// A save whose pair was committed but not yet put in place (the process died between the
// renames) is finished by the next load, which then reads the new pair.
TEST_F(SaveMendsTest, AnInterruptedPairIsFinishedBeforeTheNextLoad) {
    saveHeroInSlot(0, 7, "OLD");
    const std::string oldCharacter = readFile(hostSlot(0));
    saveHeroInSlot(1, 8, "NEW");  // shares the stash file: it now holds the new pages
    const std::string newStash = readFile(hostStash());
    // The new character file stands staged beside the old one, the stash is already in place.
    ASSERT_EQ(::rename(hostSlot(1).c_str(), (hostSlot(0) + ".new").c_str()), 0);
    writeFile("Data/player_save/save.journal", "korvanth file set\nsave0.chr\nshared.box\nend\n");
    writeFile(hostSlot(0), oldCharacter);

    TestHero hero;
    SaveManager manager;
    manager.scanSlots();
    ASSERT_TRUE(manager.selectSlot(0));
    ASSERT_TRUE(manager.loadCharacter(hero, false));
    EXPECT_EQ(hero.stats.name, "NEW");
    EXPECT_EQ(readFile(hostStash()), newStash);
    EXPECT_FALSE(fileExists("Data/player_save/save.journal"));
    EXPECT_TRUE(logHas(kWaitingSaveFinished));
}

// A save whose file cannot be replaced (immutable: not even the superuser may) is committed and
// waits beside the files. Until it can be finished no hero loads or saves, and the save
// manager says which file is in the way; the log names the journal and what it waits to move.
// Once the file may be replaced the next scan finishes the save.
TEST_F(SaveMendsTest, ASaveThatCannotBePutInPlaceWaitsAndIsToldUntilItIsFinished) {
    saveHeroInSlot(0, 7, "FIRST");
    saveHeroInSlot(1, 8, "SECOND");
    const std::string first = readFile(hostSlot(0));
    const std::string second = readFile(hostSlot(1));
    const std::string stash = readFile(hostStash());
    const SaveProblem unfinished{SaveProblem::UnfinishedSave, "SAVE1.CHR"};
    std::string staged;
    {
        testsupport::ImmutableFile locked(hostSlot(1));
        if (!locked.held()) GTEST_SKIP() << locked.whyNot();

        TestHero hero;
        SaveManager manager;
        manager.scanSlots();
        EXPECT_EQ(manager.problem(), SaveProblem{});
        ASSERT_TRUE(manager.selectSlot(1));
        ASSERT_TRUE(manager.loadCharacter(hero, false));
        hero.sharedStash[0].clear();  // the page's items left the stash
        EXPECT_FALSE(manager.saveCharacter(hero, false));
        // This save is kept and waits; the notice says so, and names the file it waits for.
        EXPECT_EQ(manager.problem(), (SaveProblem{SaveProblem::SaveKept, "SAVE1.CHR"}));
        EXPECT_TRUE(manager.saveKept());
        EXPECT_EQ(manager.failureNotice(),
                  "IT WAITS FOR SAVE1.CHR, WHICH CANNOT BE WRITTEN. MAKE THE FILE WRITABLE: THE "
                  "NEXT START OR SAVE FINISHES IT, AND NO HERO LOADS OR SAVES UNTIL THEN.");
        EXPECT_TRUE(logHas(
            "SAVE: The save of Data\\player_save\\save1.chr and Data\\player_save\\shared.box "
            "is kept but not finished: Data\\player_save\\save.journal waits to put save1.chr.new, "
            "shared.box.new in place, and save1.chr cannot be replaced (" +
            std::string(std::strerror(EPERM)) + ")."))
            << readFile("log.txt");
        EXPECT_EQ(readFile(hostSlot(1)), second);
        EXPECT_EQ(readFile(hostStash()), stash) << "the old pair stands until the new one is in";
        EXPECT_TRUE(fileExists("Data/player_save/save.journal"));
        staged = readFile(hostSlot(1) + ".new");
        EXPECT_FALSE(staged.empty());
        EXPECT_TRUE(fileExists(std::string(hostStash()) + ".new"));

        // The next start: both heroes are listed, neither loads, nothing is written.
        SaveManager next;
        EXPECT_EQ(next.scanSlots(), 2);
        EXPECT_EQ(next.problem(), unfinished);
        EXPECT_FALSE(next.heroLoads(0)) << "no hero is started while the save waits";
        EXPECT_EQ(next.problem(), unfinished);
        TestHero other;
        other.heroCode = 7;
        other.slot = 0;
        EXPECT_FALSE(next.saveHero(other));
        EXPECT_EQ(next.failureNotice(),
                  "AN EARLIER SAVE IS WAITING TO BE FINISHED, BUT SAVE1.CHR CANNOT BE WRITTEN. "
                  "MAKE THE FILE WRITABLE: THE NEXT START OR SAVE FINISHES IT, AND NO HERO LOADS "
                  "OR SAVES UNTIL THEN.");
        EXPECT_TRUE(
            logHas("SAVE: An earlier save is not finished: "
                   "Data\\player_save\\save.journal waits to put save1.chr.new, "
                   "shared.box.new in place, and save1.chr cannot be replaced"));
        EXPECT_TRUE(
            logHas("LOAD: Data\\player_save\\save0.chr is not loaded until the earlier "
                   "save is finished"));
        EXPECT_FALSE(logHas("not a pair"));
        TestHero newcomer;
        newcomer.heroCode = 2;
        newcomer.slot = 2;
        newcomer.name = "NEWCOMER";
        EXPECT_FALSE(next.saveHero(newcomer)) << "no slot is claimed while the save waits";
        // Nor is he written anywhere once the way is clear: he owns no file.
        locked.release();
        EXPECT_FALSE(next.saveHero(newcomer));
        EXPECT_FALSE(fileExists(hostSlot(2)));
        EXPECT_FALSE(fileExists("Data/player_save/err.chr"));
        EXPECT_EQ(readFile(hostSlot(1)), second);
        EXPECT_EQ(readFile(hostSlot(0)), first);
        EXPECT_EQ(readFile(hostStash()), stash);
    }
    // The file may be replaced again: the next scan finishes the save, and all is well.
    SaveManager mended;
    EXPECT_EQ(mended.scanSlots(), 2);
    EXPECT_EQ(mended.problem(), SaveProblem{});
    EXPECT_TRUE(logHas(kWaitingSaveFinished));
    EXPECT_FALSE(fileExists("Data/player_save/save.journal"));
    EXPECT_FALSE(fileExists(hostSlot(1) + ".new"));
    EXPECT_EQ(readFile(hostSlot(1)), staged);
    TestHero hero;
    ASSERT_TRUE(mended.selectSlot(1));
    ASSERT_TRUE(mended.loadCharacter(hero, false));
    EXPECT_EQ(hero.sharedStash[0].freeCellCount(),
              Player::kStashPageRows * Player::kStashPageColumns)
        << "the stash page saved empty";
    EXPECT_NE(hero.sharedStash[1].itemStartingAt(9, 9), nullptr);
    EXPECT_EQ(loadedName(0), "FIRST");
}

// A new hero made while a save waits claims no slot (the waiting save may fill one) and owns no
// file: none of his later saves writes anything (nor answers true), even once the waiting save
// can be put in place, which then puts its own files in.
TEST_F(SaveMendsTest, ANewHeroMadeWhileASaveWaitsIsNeverWritten) {
    saveHeroInSlot(0, 7, "FIRST");
    saveHeroInSlot(1, 8, "SECOND");
    const std::string first = readFile(hostSlot(0));
    std::string stagedHero, stagedStash;
    {
        testsupport::ImmutableFile locked(hostSlot(1));
        if (!leaveASaveWaiting(locked, stagedHero, stagedStash)) GTEST_SKIP() << locked.whyNot();
        // The next start: the hero list, and at once a new hero.
        SaveManager next;
        EXPECT_EQ(next.scanSlots(), 2);
        TestHero newcomer;
        newcomer.heroCode = 2;
        newcomer.slot = 2;
        newcomer.name = "NEWCOMER";
        EXPECT_FALSE(next.saveHero(newcomer));
        EXPECT_EQ(newcomer.heroCode, 0) << "he plays on as a loaded hero, saved in full";
        EXPECT_EQ(next.problem(), (SaveProblem{SaveProblem::UnfinishedSave, "SAVE1.CHR"}));
        EXPECT_TRUE(
            logHas("SAVE: Not saved: the new hero waits for the earlier save to be finished."));
        locked.release();
        EXPECT_FALSE(next.saveHero(newcomer));              // his next save, the file free
        EXPECT_FALSE(next.saveCharacter(newcomer, false));  // as the stash panel saves
    }
    SaveManager mended;
    EXPECT_EQ(mended.scanSlots(), 2);
    EXPECT_EQ(readFile(hostSlot(1)), stagedHero);
    EXPECT_EQ(readFile(hostStash()), stagedStash);
    EXPECT_EQ(readFile(hostSlot(0)), first);
    EXPECT_FALSE(fileExists(hostSlot(2)));
    EXPECT_FALSE(fileExists("Data/player_save/err.chr"));
    EXPECT_FALSE(fileExists("Data/player_save/err.box"));
}

// Before a listed hero is started the hero list asks whether he loads: the reads and checks
// of his load, nothing put into a hero, nothing written, and what stands in the way named.
TEST_F(SaveMendsTest, WhetherAHeroLoadsIsAskedWithoutLoadingOrWriting) {
    struct Case {
        const char* what;
        std::function<void()> change;
        SaveProblem told;
    };
    const Case cases[] = {
        {"both files read", [] {}, {}},
        {"the stash damaged",
         [this] { damage("Data\\player_save\\shared.box", 4000, true); },
         {SaveProblem::StashDamaged, "SHARED.BOX"}},
        {"a folder for the stash",
         [] {
             ASSERT_EQ(::unlink(hostStash()), 0);
             ASSERT_EQ(::mkdir(hostStash(), 0755), 0);
         },
         {SaveProblem::StashIsFolder, "SHARED.BOX"}},
        {"the hero file fails its checksum",
         [this] { damage("Data\\player_save\\save0.chr", 100, false); },
         {SaveProblem::HeroUnreadable, "SAVE0.CHR"}},
        {"the hero file gone since the list was read",
         [] { ASSERT_EQ(::unlink(hostSlot(0).c_str()), 0); },
         {SaveProblem::HeroUnreadable, "SAVE0.CHR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir caseDir;
        Log::open();
        saveHeroInSlot(0, 7, "FIRST");
        SaveManager manager;
        const bool listedFirst = std::string(c.what).find("gone") != std::string::npos;
        if (listedFirst) manager.scanSlots();
        c.change();
        if (!listedFirst) manager.scanSlots();
        const std::string heroBefore = fileExists(hostSlot(0)) ? readFile(hostSlot(0)) : "";
        const std::string stashBefore = readFile(hostStash());
        EXPECT_EQ(manager.heroLoads(0), c.told == SaveProblem{});
        EXPECT_EQ(manager.problem(), c.told);
        if (c.told.kind == SaveProblem::HeroUnreadable) {
            EXPECT_EQ(manager.failureNotice(),
                      "SAVE0.CHR IS MISSING, DAMAGED OR UNREADABLE. THE LOG FILE SAYS WHY.");
        }
        if (c.told.kind == SaveProblem::StashIsFolder) {
            EXPECT_EQ(manager.failureNotice(),
                      "A FOLDER STANDS WHERE THE SHARED STASH SHARED.BOX SHOULD BE. MOVE THE "
                      "FOLDER AWAY TO PLAY WITH AN EMPTY SHARED STASH.");
            EXPECT_TRUE(logHas("LOAD: Data\\player_save\\shared.box cannot be read. A folder "
                               "stands in its place."));
        }
        // Nothing was taken into a hero and no slot selected: a stand-in's save writes neither
        // of the hero's files.
        EXPECT_EQ(manager.currentSlot(), -1);
        TestHero standIn;
        manager.saveCharacter(standIn, false);
        EXPECT_EQ(fileExists(hostSlot(0)) ? readFile(hostSlot(0)) : "", heroBefore);
        EXPECT_EQ(readFile(hostStash()), stashBefore);
        Log::close();
    }
}

// The questions of the hero list only ask: the hero in play keeps his slot, his files and the
// manager's images of them, whatever the answer.
TEST_F(SaveMendsTest, AskingWhetherAHeroLoadsOrANewHeroStartsSelectsAndReadsIntoNothing) {
    saveHeroInSlot(0, 7, "FIRST");
    saveHeroInSlot(1, 8, "SECOND");
    SaveManager manager;
    manager.scanSlots();
    TestHero hero;
    ASSERT_TRUE(manager.selectSlot(1));
    ASSERT_TRUE(manager.loadCharacter(hero, false));
    auto bytes = [](ByteBuffer& b) { return std::string(b.data(), b.data() + b.capacity()); };
    const std::string character = bytes(manager.characterBuffer());
    const std::string stash = bytes(manager.stashBuffer());
    auto untouched = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(manager.currentSlot(), 1);
        EXPECT_EQ(manager.characterFileName(), "Data\\player_save\\save1.chr");
        EXPECT_EQ(manager.stashFileName(), "Data\\player_save\\shared.box");
        EXPECT_TRUE(bytes(manager.characterBuffer()) == character);
        EXPECT_TRUE(bytes(manager.stashBuffer()) == stash);
    };
    EXPECT_TRUE(manager.heroLoads(0));
    untouched("a hero that loads");
    EXPECT_FALSE(manager.heroLoads(5));
    untouched("a slot with no hero");
    EXPECT_TRUE(manager.newHeroStarts());
    untouched("a new hero that starts");
    ASSERT_EQ(::rename(hostStash(), "shared.box.away"), 0);
    ASSERT_EQ(::mkdir(hostStash(), 0755), 0);
    EXPECT_FALSE(manager.heroLoads(0));
    EXPECT_EQ(manager.problem(), (SaveProblem{SaveProblem::StashIsFolder, "SHARED.BOX"}));
    untouched("a hero refused");
    EXPECT_FALSE(manager.newHeroStarts());
    EXPECT_EQ(manager.problem(), (SaveProblem{SaveProblem::StashIsFolder, "SHARED.BOX"}));
    untouched("a new hero refused");
    // The hero in play saves on over his own files.
    ASSERT_EQ(::rmdir(hostStash()), 0);
    ASSERT_EQ(::rename("shared.box.away", hostStash()), 0);
    EXPECT_TRUE(manager.saveCharacter(hero, false));
    EXPECT_EQ(loadedName(1), "SECOND");
}

// A save that waits is told, not finished, by the questions: even once its file may be
// replaced, the journal and the staged files stay until a scan, load or save puts them in.
TEST_F(SaveMendsTest, AskingWhetherAHeroLoadsOrANewHeroStartsNeverFinishesAWaitingSave) {
    saveHeroInSlot(0, 7, "FIRST");
    saveHeroInSlot(1, 8, "SECOND");
    std::string stagedHero, stagedStash;
    testsupport::ImmutableFile locked(hostSlot(1));
    if (!leaveASaveWaiting(locked, stagedHero, stagedStash)) GTEST_SKIP() << locked.whyNot();
    SaveManager next;
    EXPECT_EQ(next.scanSlots(), 2);
    locked.release();
    const SaveProblem waits{SaveProblem::UnfinishedSave, "SAVE1.CHR"};
    EXPECT_FALSE(next.heroLoads(0));
    EXPECT_EQ(next.problem(), waits);
    EXPECT_FALSE(next.newHeroStarts());
    EXPECT_EQ(next.problem(), waits);
    EXPECT_EQ(next.currentSlot(), -1);
    EXPECT_TRUE(fileExists("Data/player_save/save.journal"));
    EXPECT_EQ(readFile(hostSlot(1) + ".new"), stagedHero);
    EXPECT_EQ(readFile(std::string(hostStash()) + ".new"), stagedStash);
    EXPECT_FALSE(logHas(kWaitingSaveFinished));
    EXPECT_TRUE(
        logHas("LOAD: Data\\player_save\\save0.chr is not loaded until the earlier save is "
               "finished (Data\\player_save\\save.journal waits to put save1.chr.new, "
               "shared.box.new in place)"))
        << readFile("log.txt");
    EXPECT_TRUE(logHas("LOAD: No new hero is started until the earlier save is finished"));
    // The list read again finishes it, and then the hero loads.
    EXPECT_EQ(next.scanSlots(), 2);
    EXPECT_EQ(next.problem(), SaveProblem{});
    EXPECT_TRUE(logHas(kWaitingSaveFinished));
    EXPECT_EQ(readFile(hostSlot(1)), stagedHero);
    EXPECT_TRUE(next.heroLoads(0));
    EXPECT_TRUE(next.newHeroStarts());
}

TEST_F(SaveMendsTest, ThePlayersSaveGoesThroughTheSlotRules) {
    Player& player = Player::instance();
    HeroSaver::install(&SaveManager::instance());
    player.heroCode = 5;
    player.heroClass = 4;
    player.slot = 6;
    player.name = "SINGLETON";
    SaveManager::instance().scanSlots();
    EXPECT_TRUE(player.save());
    EXPECT_EQ(player.heroCode, 0);
    EXPECT_EQ(loadedName(6), "SINGLETON");
    EXPECT_TRUE(player.save());
}

}  // namespace
