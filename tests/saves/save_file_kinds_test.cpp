// Save files whose name leads to no regular file: a named pipe, a link to itself, a link whose
// target is gone. Nothing waits on them, no hero loads from them, nothing is written over them,
// and the notice and the log name the file and say what was found.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "SaveFiles.h"
#include "SaveFixture.h"
#include "SaveTestHero.h"
#include "common/Log.h"
#include "saves/SaveManager.h"
#include "support/HangGuard.h"
#include "support/TempDir.h"

using namespace savetest;
using testsupport::readFile;
using testsupport::TempDir;

namespace {

// What stands at a name, link and all: the same after a test means nothing was written over.
struct Spot {
    mode_t mode = 0;
    ino_t inode = 0;
    std::string target;

    bool operator==(const Spot& o) const {
        return mode == o.mode && inode == o.inode && target == o.target;
    }
};

Spot spotOf(const std::string& path) {
    Spot spot;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return spot;
    spot.mode = st.st_mode;
    spot.inode = st.st_ino;
    char target[256] = {};
    if (S_ISLNK(st.st_mode) && ::readlink(path.c_str(), target, sizeof(target) - 1) > 0) {
        spot.target = target;
    }
    return spot;
}

struct BadPlace {
    const char* what;
    void (*place)(const std::string& path);
    const char* logged;  // what the log says was found
    SaveProblem::Kind stashTold;
    SaveProblem::Kind heroFileTold;  // a hero file's, on the list
    // A save of the hero in play refused by it: the problem, and its notice after the name.
    SaveProblem::Kind writeTold;
    const char* writeNotice;
};

const BadPlace kBadPlaces[] = {
    {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     "a named pipe", SaveProblem::StashNotRegular, SaveProblem::HeroUnreadable,
     SaveProblem::CannotWrite, " CANNOT BE WRITTEN. MAKE THE FILE AND ITS FOLDER WRITABLE."},
    {"a link to itself",
     [](const std::string& p) {
         ASSERT_EQ(::symlink(p.substr(p.rfind('/') + 1).c_str(), p.c_str()), 0);
     },
     "a link that cannot be followed (Too many levels of symbolic links)",
     SaveProblem::LinkInACircle, SaveProblem::LinkInACircle, SaveProblem::LinkInACircle,
     " IS A LINK THAT LEADS ROUND IN A CIRCLE: IT CAN BE NEITHER READ NOR WRITTEN. REMOVE THE "
     "LINK."},
    {"a link whose target is gone (a drive not mounted)",
     [](const std::string& p) { ASSERT_EQ(::symlink("/nonexistent/drive/save", p.c_str()), 0); },
     "a link that cannot be followed (No such file or directory)", SaveProblem::LinkToNothing,
     SaveProblem::LinkToNothing, SaveProblem::LinkToNothing,
     " IS A LINK THAT LEADS TO NOTHING: IT CAN BE NEITHER READ NOR WRITTEN. PUT BACK WHAT IT LEADS "
     "TO, OR REMOVE THE LINK."},
};

class SaveFileKindsTest : public ::testing::Test {
  protected:
    void SetUp() override { resetGlobals(); }
    void TearDown() override { resetGlobals(); }

    static void replaceWith(const BadPlace& bad, const std::string& path) {
        ASSERT_EQ(::unlink(path.c_str()), 0);
        bad.place(path);
    }

};

// The shared stash: every hero refused with the notice that names it, a new hero refused, and
// neither the heroes' saves nor a new hero's (his 30 s save among them) put a stash in its
// place; a hero in play since before it went bad cannot write over it either.
TEST_F(SaveFileKindsTest, AStashThatIsNoReadableFileRefusesEveryHeroAndIsNeverWrittenOver) {
    for (const BadPlace& bad : kBadPlaces) {
        SCOPED_TRACE(bad.what);
        TempDir caseDir;
        Log::open();
        saveHeroInSlot(0, 7, "FIRST");
        const std::string firstBefore = readFile(hostSlot(0));
        TestHero inPlay;
        SaveManager playing;
        playing.scanSlots();
        ASSERT_TRUE(playing.selectSlot(0));
        ASSERT_TRUE(playing.loadCharacter(inPlay, false));
        replaceWith(bad, hostStash());
        const Spot before = spotOf(hostStash());

        testsupport::HangGuard guard({hostStash()});
        SaveManager manager;
        manager.scanSlots();
        const SaveProblem scanned = manager.problem();
        const bool asked = manager.heroLoads(0);
        const bool newStarts = manager.newHeroStarts();
        const SaveProblem toldNew = manager.problem();
        TestHero first;
        first.heroCode = 7;
        first.slot = 0;
        const bool loaded = manager.saveHero(first);
        const std::string notice = manager.failureNotice();
        manager.saveHero(first);  // his next save, as on entering a level
        TestHero newcomer;
        newcomer.heroCode = 2;
        newcomer.slot = 1;
        newcomer.name = "NEWCOMER";
        manager.saveHero(newcomer);
        manager.saveHero(newcomer);  // the 30 s save, in full
        manager.saveCharacter(newcomer, false);
        const bool inPlaySaved = playing.saveCharacter(inPlay, false);
        EXPECT_FALSE(guard.stop()) << "the save code waited on the stash";

        const SaveProblem told{bad.stashTold, "SHARED.BOX"};
        EXPECT_EQ(scanned, told);
        EXPECT_FALSE(asked);
        EXPECT_FALSE(newStarts);
        EXPECT_EQ(toldNew, told);
        EXPECT_FALSE(loaded);
        EXPECT_NE(first.stats.name, "FIRST") << "the hero is not loaded";
        EXPECT_EQ(notice, problemNotice(told)) << "the load refused says what stands there";
        EXPECT_FALSE(inPlaySaved);
        EXPECT_EQ(playing.problem(), (SaveProblem{bad.writeTold, "SHARED.BOX"}));
        EXPECT_EQ(playing.failureNotice(), "SHARED.BOX" + std::string(bad.writeNotice));
        EXPECT_EQ(spotOf(hostStash()), before) << "nothing is written over the stash";
        EXPECT_EQ(readFile(hostSlot(0)), firstBefore) << "nor is the pair's other half";
        EXPECT_TRUE(logHas("LOAD: Data\\player_save\\shared.box cannot be read. It is " +
                           std::string(bad.logged)))
            << readFile("log.txt");
        EXPECT_TRUE(
            logHas("LOAD: No new hero is started while Data\\player_save\\shared.box "
                   "does not read"));
        EXPECT_TRUE(logHas("SAVE: Data\\player_save\\shared.box is " + std::string(bad.logged) +
                           ", which is never written over."))
            << "the write refused says what stands there";
        Log::close();
    }
    EXPECT_EQ(problemNotice({SaveProblem::StashNotRegular, "SHARED.BOX"}),
              "THE SHARED STASH SHARED.BOX IS NOT A REGULAR FILE. PUT BACK A GOOD COPY OF IT, OR "
              "MOVE IT AWAY TO PLAY WITH AN EMPTY SHARED STASH.");
}

// A hero file: its hero is not listed (the file named among those that are no regular file),
// not loaded when it went bad after the list was read, its slot never claimed by a new hero,
// and the file never opened nor written over; the hero in play is told what stands there.
TEST_F(SaveFileKindsTest, AHeroFileThatIsNoReadableFileIsNotListedLoadedClaimedOrWrittenOver) {
    for (const BadPlace& bad : kBadPlaces) {
        SCOPED_TRACE(bad.what);
        TempDir caseDir;
        Log::open();
        saveHeroInSlot(0, 7, "FIRST");
        saveHeroInSlot(1, 8, "SECOND");
        SaveManager listedBefore;
        ASSERT_EQ(listedBefore.scanSlots(), 2);
        TestHero inPlay;  // loaded while the file was good
        SaveManager playing;
        playing.scanSlots();
        ASSERT_TRUE(playing.selectSlot(1));
        ASSERT_TRUE(playing.loadCharacter(inPlay, false));
        replaceWith(bad, hostSlot(1));
        const Spot before = spotOf(hostSlot(1));

        testsupport::HangGuard guard({hostSlot(1)});
        // The list was read while the file was good.
        const bool askedBefore = listedBefore.heroLoads(1);
        const SaveProblem toldBefore = listedBefore.problem();
        TestHero second;
        second.heroCode = 8;
        second.slot = 1;
        const bool loadedBefore = listedBefore.saveHero(second);
        // The next start.
        SaveManager manager;
        const int listed = manager.scanSlots();
        const std::vector<HeroSummary> present = manager.presentSlots();
        const std::vector<int> notRegular = manager.notRegularSlots();
        const bool asked = manager.heroLoads(1);
        TestHero newcomer;
        newcomer.heroCode = 3;
        newcomer.slot = 1;
        newcomer.name = "NEWCOMER";
        manager.saveHero(newcomer);
        manager.saveHero(newcomer);
        SaveManager unscanned;  // every slot record absent: only the disk says what is taken
        TestHero another;
        another.heroCode = 1;
        another.slot = 1;
        another.name = "ANOTHER";
        unscanned.saveHero(another);
        const bool inPlaySaved = playing.saveCharacter(inPlay, false);
        EXPECT_FALSE(guard.stop()) << "the save code waited on the hero file";

        EXPECT_FALSE(askedBefore);
        EXPECT_EQ(toldBefore, (SaveProblem{SaveProblem::HeroUnreadable, "SAVE1.CHR"}));
        EXPECT_FALSE(loadedBefore);
        EXPECT_NE(second.stats.name, "SECOND");
        EXPECT_TRUE(logHas("LOAD: Data\\player_save\\save1.chr cannot be read: it is " +
                           std::string(bad.logged) + "."))
            << readFile("log.txt");

        EXPECT_EQ(listed, 1);
        ASSERT_EQ(present.size(), 1u);
        EXPECT_EQ(present[0].slot, 0);
        EXPECT_EQ(notRegular, std::vector<int>{1});
        EXPECT_EQ(manager.notRegularFiles(),
                  std::vector<SaveProblem>{(SaveProblem{bad.heroFileTold, "SAVE1.CHR"})});
        EXPECT_TRUE(manager.damagedSlots().empty());
        EXPECT_EQ(manager.problem(), SaveProblem{}) << "the other heroes load";
        EXPECT_FALSE(asked);
        EXPECT_TRUE(logHas("LOAD: Data\\player_save\\save1.chr is " + std::string(bad.logged) +
                           ", not a regular file: the hero is not listed, and the file is left "
                           "as it is."))
            << readFile("log.txt");
        EXPECT_EQ(newcomer.slot, 2) << "the slot behind the file is not free";
        EXPECT_EQ(another.slot, 3);
        EXPECT_FALSE(inPlaySaved);
        EXPECT_EQ(playing.problem(), (SaveProblem{bad.writeTold, "SAVE1.CHR"}));
        EXPECT_EQ(playing.failureNotice(), "SAVE1.CHR" + std::string(bad.writeNotice));
        EXPECT_EQ(spotOf(hostSlot(1)), before) << "nothing is written over the hero file";
        Log::close();
    }
}

}  // namespace
