// Save files kept in another folder through links in the save folder: a save goes into the files
// the links lead to and the links stay; a save that waits behind them is told and finished as
// one beside them; where a save cannot be kept whole behind a link it is refused and told; a
// save folder that is itself a link works as any.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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

class SaveLinksTest : public LoggedSaveTest {
  protected:
    // The slot's file and the shared stash moved to other folders, links left in their places.
    void linkPair(int slot, const std::string& characterFolder, const std::string& stashFolder) {
        characterTarget = linkOut(hostSlot(slot), characterFolder);
        stashTarget = linkOut(hostStash(), stashFolder);
        ASSERT_FALSE(characterTarget.empty());
        ASSERT_FALSE(stashTarget.empty());
        characterBefore = readFile(characterTarget);
        stashBefore = readFile(stashTarget);
    }

    void expectLinksStay(int slot) {
        EXPECT_EQ(linkText(hostSlot(slot)), characterTarget);
        EXPECT_EQ(linkText(hostStash()), stashTarget);
    }

    // The player's save of the hero in play, after `change`: refused, told, and nothing replaced
    // or left.
    void expectRefused(int slot, const std::function<void()>& change, const SaveProblem& told,
                       const std::string& notice, const std::string& logged) {
        TestHero hero;
        SaveManager manager;
        manager.scanSlots();
        ASSERT_TRUE(manager.selectSlot(slot));
        ASSERT_TRUE(manager.loadCharacter(hero, false));
        hero.sharedStash[0].clear();
        change();
        EXPECT_FALSE(manager.saveHero(hero));
        EXPECT_EQ(manager.problem(), told);
        EXPECT_FALSE(manager.saveKept());
        EXPECT_EQ(manager.failureNotice(), notice);
        EXPECT_TRUE(logHas(logged)) << readFile("log.txt");
        expectLinksStay(slot);
        EXPECT_EQ(readFile(characterTarget), characterBefore);
        EXPECT_EQ(readFile(stashTarget), stashBefore);
        EXPECT_EQ(folderEntries("Data/player_save"),
                  (std::vector<std::string>{"save" + std::to_string(slot) + ".chr", "shared.box"}));
    }

    TempDir dir;
    std::string characterTarget, stashTarget;
    std::string characterBefore, stashBefore;
};

// The player's save goes into the files the links lead to; the links stay as he made them, and
// what a killed save left beside those files goes at the next scan.
TEST_F(SaveLinksTest, TheFilesTheLinksLeadToTakeTheSaveAndTheLinksStay) {
    saveHeroInSlot(0, 7, "FIRST");
    linkPair(0, "elsewhere", "elsewhere");
    for (const char* name : {"save0.chr.new", "shared.box.tmpAbCdEf", "notes.txt"})
        writeFile(std::string("elsewhere/") + name, "x");

    TestHero hero;
    SaveManager manager;
    manager.scanSlots();
    EXPECT_EQ(folderEntries("elsewhere"),
              (std::vector<std::string>{"notes.txt", "save0.chr", "shared.box"}));
    ASSERT_TRUE(manager.selectSlot(0));
    ASSERT_TRUE(manager.loadCharacter(hero, false));
    hero.sharedStash[0].clear();
    hero.stats.experience = 4242;
    ASSERT_TRUE(manager.saveHero(hero));

    expectLinksStay(0);
    EXPECT_NE(readFile(characterTarget), characterBefore);
    EXPECT_NE(readFile(stashTarget), stashBefore);
    EXPECT_EQ(folderEntries("Data/player_save"),
              (std::vector<std::string>{"save0.chr", "shared.box"}));
    EXPECT_EQ(folderEntries("elsewhere"),
              (std::vector<std::string>{"notes.txt", "save0.chr", "shared.box"}));
    TestHero loaded;
    SaveManager reader;
    reader.scanSlots();
    ASSERT_TRUE(reader.selectSlot(0));
    ASSERT_TRUE(reader.loadCharacter(loaded, false));
    EXPECT_EQ(loaded.stats.experience, 4242u);
    EXPECT_EQ(loaded.sharedStash[0].itemStartingAt(0, 0), nullptr) << "the stash saved with him";
    EXPECT_NE(loaded.sharedStash[1].itemStartingAt(9, 9), nullptr);
}

TEST_F(SaveLinksTest, ASaveOfTwoLinksToOneFileIsRefusedAndTold) {
    saveHeroInSlot(0, 7, "FIRST");
    linkPair(0, "elsewhere", "elsewhere");
    // The player points the stash's link at the hero's file while the hero plays.
    auto relink = [this] {
        ASSERT_EQ(::unlink(hostStash()), 0);
        ASSERT_EQ(::symlink(characterTarget.c_str(), hostStash()), 0);
        stashTarget = characterTarget;
        stashBefore = characterBefore;
    };
    expectRefused(0, relink, {SaveProblem::LinkShared, "SHARED.BOX"},
                  "SHARED.BOX IS A LINK TO A FILE THAT ANOTHER SAVE FILE IS OR LEADS TO. NOTHING "
                  "WAS REPLACED: GIVE EACH SAVE FILE A FILE OF ITS OWN.",
                  "SAVE: Data\\player_save\\shared.box is a link to " + characterTarget +
                      ", which another file of the save is or leads to: saved together, one "
                      "would be written over the other. Nothing was replaced.");
}

// A folder that takes no new file (immutable: the superuser is refused too) cannot keep a save
// whole behind a link into it: refused and told, and the hero's file, though its folder could
// take the save, is not replaced either.
TEST_F(SaveLinksTest, ASaveWhoseLinkedFolderTakesNoNewFileIsRefusedAndTold) {
    saveHeroInSlot(0, 7, "FIRST");
    linkPair(0, "elsewhere", "stashes");
    testsupport::ImmutableFile locked("stashes");
    if (!locked.held()) GTEST_SKIP() << locked.whyNot();
    expectRefused(
        0, [] {}, {SaveProblem::LinkFolderRefused, "SHARED.BOX"},
        "SHARED.BOX IS A LINK, AND THE FOLDER OF THE FILE IT LEADS TO CANNOT TAKE THE "
        "NEW SAVE. NOTHING WAS REPLACED: MAKE THAT FOLDER WRITABLE, OR PUT THE FILE "
        "ITSELF IN THE SAVE FOLDER.",
        "SAVE: Data\\player_save\\shared.box is a link: its save is written beside " + stashTarget +
            ", in the same folder, which cannot take it (" + std::strerror(EPERM) +
            "). Nothing was replaced.");
    EXPECT_EQ(folderEntries("elsewhere"), std::vector<std::string>{"save0.chr"});
}

// A committed save whose file behind a link may not be replaced waits: the hero list is told of
// it, the log names the staged files beside the files the links lead to, the scan leaves them,
// and once the file may be replaced the next scan puts the pair in place behind the links.
TEST_F(SaveLinksTest, ASaveThatWaitsBehindLinksIsToldAndFinished) {
    saveHeroInSlot(0, 7, "FIRST");
    saveHeroInSlot(1, 8, "SECOND");
    linkPair(1, "elsewhere", "elsewhere");
    const std::string staged = characterTarget + ".new, " + stashTarget + ".new in place";
    std::string stagedHero, stagedStash;
    {
        testsupport::ImmutableFile locked(characterTarget);
        if (!locked.held()) GTEST_SKIP() << locked.whyNot();
        TestHero hero;
        SaveManager manager;
        manager.scanSlots();
        ASSERT_TRUE(manager.selectSlot(1));
        ASSERT_TRUE(manager.loadCharacter(hero, false));
        hero.sharedStash[0].clear();
        EXPECT_FALSE(manager.saveCharacter(hero, false));
        EXPECT_EQ(manager.problem(), (SaveProblem{SaveProblem::SaveKept, "SAVE1.CHR"}));
        EXPECT_TRUE(logHas("Data\\player_save\\save.journal waits to put " + staged + ", and " +
                           characterTarget + ", the file save1.chr leads to, cannot be replaced (" +
                           std::strerror(EPERM) + ")"))
            << readFile("log.txt");
        stagedHero = readFile(characterTarget + ".new");
        stagedStash = readFile(stashTarget + ".new");

        // The next start: the hero list tells of the waiting save; no hero loads.
        SaveManager next;
        EXPECT_EQ(next.scanSlots(), 2);
        EXPECT_EQ(next.problem(), (SaveProblem{SaveProblem::UnfinishedSave, "SAVE1.CHR"}));
        EXPECT_FALSE(next.heroLoads(0));
        EXPECT_EQ(next.problem(), (SaveProblem{SaveProblem::UnfinishedSave, "SAVE1.CHR"}));
        EXPECT_TRUE(
            logHas("LOAD: Data\\player_save\\save0.chr is not loaded until the earlier "
                   "save is finished (Data\\player_save\\save.journal waits to put " +
                   staged + ")"))
            << readFile("log.txt");
        EXPECT_EQ(readFile(stashTarget), stashBefore);
        EXPECT_EQ(readFile(characterTarget + ".new"), stagedHero) << "kept by the scan";
    }
    SaveManager mended;
    EXPECT_EQ(mended.scanSlots(), 2);
    EXPECT_EQ(mended.problem(), SaveProblem{});
    expectLinksStay(1);
    EXPECT_EQ(readFile(characterTarget), stagedHero);
    EXPECT_EQ(readFile(stashTarget), stagedStash);
    EXPECT_EQ(folderEntries("elsewhere"), (std::vector<std::string>{"save1.chr", "shared.box"}));
    EXPECT_EQ(folderEntries("Data/player_save"),
              (std::vector<std::string>{"save0.chr", "save1.chr", "shared.box"}));
}

TEST_F(SaveLinksTest, ASaveFolderThatIsALinkWorksAsAny) {
    ASSERT_TRUE(std::filesystem::create_directories("elsewhere/saves"));
    ASSERT_TRUE(std::filesystem::create_directories("Data"));
    const std::string saves = std::filesystem::absolute("elsewhere/saves").string();
    ASSERT_EQ(::symlink(saves.c_str(), "Data/player_save"), 0);
    saveHeroInSlot(0, 7, "FIRST");

    TestHero hero;
    SaveManager manager;
    manager.scanSlots();
    ASSERT_TRUE(manager.selectSlot(0));
    ASSERT_TRUE(manager.loadCharacter(hero, false));
    hero.stats.experience = 4242;
    ASSERT_TRUE(manager.saveHero(hero));
    EXPECT_EQ(linkText("Data/player_save"), saves);
    EXPECT_EQ(folderEntries(saves), (std::vector<std::string>{"save0.chr", "shared.box"}));
    TestHero loaded;
    SaveManager reader;
    EXPECT_EQ(reader.scanSlots(), 1);
    ASSERT_TRUE(reader.selectSlot(0));
    ASSERT_TRUE(reader.loadCharacter(loaded, false));
    EXPECT_EQ(loaded.stats.experience, 4242u);
}

}  // namespace
