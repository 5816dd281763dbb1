// The real program on the data kit when the hero's saves fail. A hero file that may not be
// replaced (immutable: the superuser is refused too) when the window closes: the save waits
// beside the files, the next start says on the hero list which file is in the way and what to
// do, and once the file is free the save is finished. A shared stash with eight bytes changed:
// the hero list says so and names it. A hero who cannot be loaded is not started: the list says
// why again. In both cases the files keep every item as it was. A save in the game that cannot
// put the hero file in place is kept: the message box says so, and the next start puts it in.
// A save folder in which nothing can be written when the game is left (EXIT GAME, the window's
// close, NEW GAME): the game goes on, the message box says what is lost and what to do, and the
// next exit leaves unsaved; with the folder writable again the next exit saves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "HeroRun.h"
#include "gfx/FontTables.h"
#include "support/ImmutableFile.h"

namespace {

using e2e::countOf;
using e2e::kHeroFile;
using e2e::kLoadingComplete;
using e2e::kMenuPoints;
using e2e::kOriginX;
using e2e::kOriginY;
using e2e::kStashFile;

const char* const kJournal = "Data/player_save/save.journal";
const char* const kNotAPair = "are not a pair saved together";
const char* const kLoadFailed = "HERO: Player: the saved hero could not be loaded from slot 0.";
const char* const kWaitingSaveFinished =
    "SAVE: The save that waited in Data\\player_save\\save.journal is finished: its files are in "
    "place.";
// The message box of a way out of the game whose save failed, in the log, up to the words of
// the way.
const std::string kExitRefusedNotice =
    "APP: GameManager: the message box says: THE HERO COULD NOT BE SAVED: SAVE0.CHR CANNOT BE "
    "WRITTEN. MAKE THE FILE AND ITS FOLDER WRITABLE. WHAT WAS PLAYED SINCE THE LAST SAVE IS NOT "
    "SAVED, SO THE GAME GOES ON.";
const char* const kLeavesTown = "HERO: Player: leaves level 0";

// A way out of a game as the run takes it, and the log's words when the hero cannot be saved:
// the message box of the first try, the game kept on, and the next try that leaves unsaved.
struct WayOut {
    std::function<void()> take;
    std::string refusedNotice;
    std::string keptOn;
    std::string leftUnsaved;
    bool endsTheProgram;
};

// The number of the file's inode: a save that replaced the file gives it a new one.
ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The hero selection's message: its title and three lines.
using Message = std::array<std::string, 4>;

class SaveFailuresRunTest : public e2e::HeroRun {
  protected:
    std::string fileBytes(const char* name) const { return testsupport::readFile(dir.file(name)); }

    void closeAndExpectZero() {
        display->close(window);
        EXPECT_EQ(e2e::waitExit(pid, 30000), 0) << "no crash, no hang\n" << errors();
        pid = -1;
    }

    // A new warrior in the town, the save of his entry done (the town shows under the HUD).
    void newWarriorSaved() {
        newWarriorIntoTown();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(waitForHudShown(*display, window, e2e::kScreenShowsMs)) << log();
        ASSERT_FALSE(fileBytes(kHeroFile).empty());
        ASSERT_FALSE(fileBytes(kStashFile).empty());
    }

    // ESC, the game menu, EXIT GAME (the last entry, one up from the first): Up and Return are
    // read in their order by the open menu.
    void chooseExitGame() {
        openGameMenu();
        if (HasFatalFailure()) return;
        key("Up Return");
    }
    // ESC, the game menu, NEW GAME (one up from EXIT GAME).
    void chooseNewGame() {
        openGameMenu();
        if (HasFatalFailure()) return;
        key("Up Up Return");
    }

    WayOut exitGame() {
        return {[this] { chooseExitGame(); },
                kExitRefusedNotice +
                    " EXIT GAME OR CLOSE THE WINDOW AGAIN TO LEAVE ALL THE SAME: WHAT IS STILL "
                    "UNSAVED THEN IS LOST.",
                "the program does not end until the player leaves again.",
                "the program ends unsaved, as the message box said it would.", true};
    }
    WayOut windowClose() {
        WayOut way = exitGame();
        way.take = [this] { display->close(window); };
        return way;
    }
    WayOut newGame() {
        return {[this] { chooseNewGame(); },
                kExitRefusedNotice +
                    " CHOOSE NEW GAME AGAIN TO LEAVE FOR THE HERO LIST ALL THE SAME: WHAT IS STILL "
                    "UNSAVED THEN IS LOST.",
                "the game is not left for the hero list until the player leaves again.",
                "the game is left for the hero list unsaved, as the message box said it would.",
                false};
    }

    // The game left while nothing can be written in the save folder: the game goes on, the
    // message box saying so; the inventory still opens at its key.
    void expectExitRefused(const WayOut& way) {
        ASSERT_TRUE(waitForLog(way.refusedNotice, 1, e2e::kScreenShowsMs)) << log();
        EXPECT_NE(log().find("APP: GameManager: the hero could not be saved; " + way.keptOn),
                  std::string::npos);
        EXPECT_EQ(log().find(kLeavesTown), std::string::npos) << log();
        EXPECT_EQ(log().find("APP: GameManager: the program ends"), std::string::npos) << log();
        ASSERT_TRUE(pressFor("i", panelLine(kInventoryPanel, true))) << "the game goes on\n"
                                                                     << log();
    }

    // Where the second try led: the program's end, or the hero list (the program then closed).
    void expectLeft(const WayOut& way) {
        if (way.endsTheProgram) {
            EXPECT_EQ(e2e::waitExit(pid, 30000), 0) << errors();
            pid = -1;
        } else {
            ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, e2e::kScreenShowsMs))
                << "back at the hero list\n"
                << log();
        }
        EXPECT_NE(log().find(kLeavesTown), std::string::npos) << log();
        EXPECT_EQ(countOf(log(), way.refusedNotice), 1) << "told once";
    }

    // The second try leaves unsaved, and says so; the files are as they were.
    void expectLeftUnsaved(const WayOut& way, const std::string& hero, const std::string& stash) {
        expectLeft(way);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NE(log().find("APP: GameManager: the hero could not be saved; " + way.leftUnsaved),
                  std::string::npos)
            << log();
        EXPECT_EQ(fileBytes(kHeroFile), hero);
        EXPECT_EQ(fileBytes(kStashFile), stash);
        EXPECT_FALSE(testsupport::fileExists(dir.file(kJournal)));
        if (!way.endsTheProgram) closeAndExpectZero();
    }
    void leaveTwiceWhileNothingCanBeSaved(const WayOut& way);

    // From the start through the main menu's SINGLE PLAYER, whatever the hero selection shows.
    void toHeroSelection() {
        start();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(skipToMainMenu()) << errors();
        ASSERT_TRUE(waitForInput("main menu")) << log();
        key("Return");  // SINGLE PLAYER
    }

    // The pixel width the medium font gives a text.
    static int textWidth(const std::string& text) {
        int width = 0;
        for (char c : text) width += fonts::characterAdvance(c, fonts::kMedium);
        return width;
    }

    // The first and last column with ink in a message row (0 the title, 1 to 3 the lines) over
    // the dialog picture; {0, -1} for none.
    std::pair<int, int> messageInk(const e2e::WindowCapture& shot, int row) const {
        const datakit::Rgb body = datakit::menuPictureColour(uiart::kMainMenu);
        const datakit::Rgb grid = datakit::menuPatternColour(uiart::kMainMenu);
        const int top = row == 0 ? 170 : 228 + 28 * (row - 1);
        int first = 0, last = -1;
        for (int x = 20; x < 620; ++x) {
            for (int y = top; y < top + 20; ++y) {
                if (e2e::onBlend(shot.at(kOriginX + x, kOriginY + y), body, grid)) continue;
                if (last < 0) first = x;
                last = x;
                break;
            }
        }
        return {first, last};
    }

    // Waits until the dialog shows the message: each row's ink as wide as its text and centred
    // on the dialog. False (with what the rows showed) after timeoutMs.
    bool waitForMessage(const Message& message, int timeoutMs) const {
        std::string seen;
        return e2e::waitUntil(
            [&] {
                if (!showsBackground(uiart::kMainMenu, kMenuPoints)) return false;
                e2e::WindowCapture shot(display->get(), window);
                bool all = true;
                seen.clear();
                for (int row = 0; row < 4; ++row) {
                    const auto [first, last] = messageInk(shot, row);
                    const int want = textWidth(message[row]);
                    seen += " row " + std::to_string(row) + ": " +
                            std::to_string(last - first + 1) + " wide at " + std::to_string(first) +
                            " (" + std::to_string(want) + " wanted)";
                    all = all && std::abs(last - first + 1 - want) <= 6 &&
                          std::abs((first + last) / 2 - 320) <= 6;
                }
                return all;
            },
            timeoutMs, "the message \"" + message[0] + "\"", [&] { return seen; });
    }

    // OK on the message, and the hero list with the hero shows.
    void okToHeroList() {
        ASSERT_TRUE(waitForInput("hero selection")) << log();
        key("Return");
        ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, e2e::kScreenShowsMs))
            << log();
    }

    // The hero file writable again: the next start, on to the hero list, puts the waiting save
    // in place, its staged files as they were.
    void releaseForTheNextStart(testsupport::ImmutableFile& locked, const std::string& stagedHero,
                                const std::string& stagedStash) {
        locked.release();
        ASSERT_FALSE(locked.held());
        toHeroList();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_NE(log().find(kWaitingSaveFinished), std::string::npos) << log();
        EXPECT_FALSE(testsupport::fileExists(dir.file(kJournal)));
        EXPECT_EQ(fileBytes(kHeroFile), stagedHero);
        EXPECT_EQ(fileBytes(kStashFile), stagedStash);
    }

    // Return on the listed hero opens his difficulty page as it reads the key, and the second
    // Return, read after it, chooses NORMAL there.
    void startListedHero() { key("Return Return"); }

    // The listed hero's game in NORMAL, refused by the save files: he is not started, the
    // hero list tells why and stays.
    void startRefusedHero(const Message& told) {
        ASSERT_TRUE(waitForInput("hero selection")) << log();
        startListedHero();
        ASSERT_TRUE(waitForMessage(told, e2e::kScreenShowsMs)) << log();
        EXPECT_EQ(log().find(kLoadFailed), std::string::npos) << log();
        EXPECT_EQ(log().find("HERO: Player: enters level"), std::string::npos) << log();
        okToHeroList();
    }
};

TEST_F(SaveFailuresRunTest, AHeroFileThatCannotBeReplacedIsToldAtTheNextStartUntilItsSaveIsDone) {
    newWarriorSaved();
    ASSERT_FALSE(HasFatalFailure());
    const std::string hero = fileBytes(kHeroFile);
    const std::string stash = fileBytes(kStashFile);
    auto locked = std::make_unique<testsupport::ImmutableFile>(dir.file(kHeroFile));
    if (!locked->held()) GTEST_SKIP() << locked->whyNot();

    // The save when the window closes cannot put the hero file in place: it waits, and the
    // program ends as it should.
    closeAndExpectZero();
    EXPECT_NE(log().find("SAVE: The save of Data\\player_save\\save0.chr and "
                         "Data\\player_save\\shared.box is kept but not finished: "
                         "Data\\player_save\\save.journal waits to put save0.chr.new, "
                         "shared.box.new in place, and save0.chr cannot be replaced"),
              std::string::npos)
        << log();
    EXPECT_EQ(fileBytes(kHeroFile), hero);
    EXPECT_EQ(fileBytes(kStashFile), stash);
    ASSERT_TRUE(testsupport::fileExists(dir.file(kJournal)));
    const std::string stagedHero = fileBytes("Data/player_save/save0.chr.new");
    const std::string stagedStash = fileBytes("Data/player_save/shared.box.new");
    ASSERT_FALSE(stagedHero.empty());
    ASSERT_FALSE(stagedStash.empty());

    // The next start says so on the hero selection, with the file; the log names the save.
    toHeroSelection();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(waitForMessage(
        {"UNFINISHED SAVE", "AN EARLIER SAVE WAITS TO BE FINISHED:",
         "SAVE0.CHR CANNOT BE WRITTEN. MAKE IT", "WRITABLE TO LOAD OR SAVE ANY HERO."},
        e2e::kScreenShowsMs));
    EXPECT_NE(log().find("SAVE: An earlier save is not finished: Data\\player_save\\save.journal "
                         "waits to put save0.chr.new, shared.box.new in place, and save0.chr "
                         "cannot be replaced"),
              std::string::npos)
        << log();
    okToHeroList();
    ASSERT_FALSE(HasFatalFailure());
    // The hero is still listed; he is not started, and the list says why again.
    startRefusedHero({"UNFINISHED SAVE", "AN EARLIER SAVE WAITS TO BE FINISHED:",
                      "SAVE0.CHR CANNOT BE WRITTEN. MAKE IT", "WRITABLE TO LOAD OR SAVE ANY HERO."});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NE(log().find("LOAD: Data\\player_save\\save0.chr is not loaded until the earlier save "
                         "is finished"),
              std::string::npos);
    EXPECT_EQ(log().find(kNotAPair), std::string::npos) << log();
    closeAndExpectZero();
    EXPECT_EQ(fileBytes(kHeroFile), hero);
    EXPECT_EQ(fileBytes(kStashFile), stash);
    EXPECT_EQ(fileBytes("Data/player_save/save0.chr.new"), stagedHero);

    // Once the file may be replaced the next start finishes the save, and the hero plays.
    releaseForTheNextStart(*locked, stagedHero, stagedStash);
    ASSERT_FALSE(HasFatalFailure());
    startListedHero();
    ASSERT_TRUE(waitForLog(kLoadingComplete, 1, 20000)) << log();
    EXPECT_EQ(log().find("could not be loaded"), std::string::npos) << log();
    closeAndExpectZero();
}

TEST_F(SaveFailuresRunTest, ADamagedSharedStashIsToldWithItsFileAndKeptAsItIs) {
    newWarriorSaved();
    ASSERT_FALSE(HasFatalFailure());
    closeAndExpectZero();
    const std::string hero = fileBytes(kHeroFile);
    std::string stash = fileBytes(kStashFile);
    ASSERT_GT(stash.size(), 64u);
    for (std::size_t i = 0; i < 8; ++i) stash[stash.size() / 2 + i] ^= 0x5a;
    testsupport::writeFile(dir.file(kStashFile), stash);

    toHeroSelection();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(
        waitForMessage({"DAMAGED SHARED STASH", "SHARED.BOX IS DAMAGED; NO HERO LOADS.",
                        "PUT BACK A GOOD COPY, OR MOVE IT", "AWAY TO PLAY WITH AN EMPTY STASH."},
                       e2e::kScreenShowsMs));
    EXPECT_NE(log().find("LOAD: Data\\player_save\\shared.box "), std::string::npos) << log();
    EXPECT_NE(log().find("No hero loads until it reads, so that none of its items is lost."),
              std::string::npos)
        << log();
    okToHeroList();
    ASSERT_FALSE(HasFatalFailure());
    startRefusedHero({"DAMAGED SHARED STASH", "SHARED.BOX IS DAMAGED; NO HERO LOADS.",
                      "PUT BACK A GOOD COPY, OR MOVE IT", "AWAY TO PLAY WITH AN EMPTY STASH."});
    ASSERT_FALSE(HasFatalFailure());
    closeAndExpectZero();
    EXPECT_EQ(fileBytes(kStashFile), stash) << "the damaged stash is kept as it is";
    EXPECT_EQ(fileBytes(kHeroFile), hero);
}

// The save every 30 seconds cannot put the hero file in place: it is kept, and the message box
// and the log say so and name the file it waits for; a later save is refused while it waits
// (the console says so), and the next start with the file writable puts that save in place.
TEST_F(SaveFailuresRunTest, ASaveInTheGameThatWaitsForItsFileIsToldAsKeptAndPutInPlaceNextStart) {
    newWarriorSaved();
    ASSERT_FALSE(HasFatalFailure());
    endGreetingHelp();
    ASSERT_FALSE(HasFatalFailure());
    const std::string stash = fileBytes(kStashFile);
    auto locked = std::make_unique<testsupport::ImmutableFile>(dir.file(kHeroFile));
    if (!locked->held()) GTEST_SKIP() << locked->whyNot();

    ASSERT_TRUE(waitForLog("SAVE: The save of Data\\player_save\\save0.chr and "
                           "Data\\player_save\\shared.box is kept but not finished: "
                           "Data\\player_save\\save.journal waits to put save0.chr.new, "
                           "shared.box.new in place, and save0.chr cannot be replaced",
                           1, 45000));
    const std::string stagedHero = fileBytes("Data/player_save/save0.chr.new");
    const std::string stagedStash = fileBytes("Data/player_save/shared.box.new");
    ASSERT_FALSE(stagedHero.empty());
    ASSERT_FALSE(stagedStash.empty());
    EXPECT_TRUE(waitForLog(
        "APP: GameManager: the message box says: THE SAVE IS KEPT: IT WAITS FOR SAVE0.CHR, WHICH "
        "CANNOT BE WRITTEN. MAKE THE FILE WRITABLE: THE NEXT START OR SAVE FINISHES IT, AND NO "
        "HERO LOADS OR SAVES UNTIL THEN.",
        1, 10000));
    EXPECT_NE(log().find("HERO: Player: the hero's save is kept and waits to be put in place."),
              std::string::npos);
    EXPECT_EQ(log().find("HERO: Player: the hero could not be saved."), std::string::npos)
        << log();

    // The console's save comes after it: refused while the kept save waits, which it names.
    EXPECT_EQ(command("@char save", "CONSOLE: SYS: CHARACTER"),
              "CONSOLE: SYS: CHARACTER NOT SAVED: AN EARLIER SAVE IS WAITING TO BE FINISHED, BUT "
              "SAVE0.CHR CANNOT BE WRITTEN. MAKE THE FILE WRITABLE: THE NEXT START OR SAVE "
              "FINISHES IT, AND NO HERO LOADS OR SAVES UNTIL THEN.")
        << log();
    EXPECT_NE(log().find("SAVE: Not saved: an earlier save still waits for a file that cannot be "
                         "replaced."),
              std::string::npos);
    // The close's save is refused as well, what was played since the kept save not saved: the
    // game goes on, the box saying why; the second close ends the program.
    display->close(window);
    ASSERT_TRUE(
        waitForLog("APP: GameManager: the message box says: THE HERO COULD NOT BE SAVED: "
                   "AN EARLIER SAVE IS WAITING TO BE FINISHED, BUT SAVE0.CHR CANNOT BE "
                   "WRITTEN.",
                   1, e2e::kScreenShowsMs));
    EXPECT_TRUE(e2e::running(pid));
    closeAndExpectZero();
    EXPECT_EQ(fileBytes("Data/player_save/save0.chr.new"), stagedHero) << "the kept save stays";
    EXPECT_EQ(fileBytes("Data/player_save/shared.box.new"), stagedStash);
    EXPECT_EQ(fileBytes(kStashFile), stash);

    // The file writable again: the next start puts exactly the kept save in place.
    releaseForTheNextStart(*locked, stagedHero, stagedStash);
    ASSERT_FALSE(HasFatalFailure());
    closeAndExpectZero();
}

// A new warrior's game left twice while nothing can be written in the save folder (immutable):
// the first time the game goes on and the message box says what is not saved and what to do;
// the second leaves unsaved.
void SaveFailuresRunTest::leaveTwiceWhileNothingCanBeSaved(const WayOut& way) {
    newWarriorSaved();
    ASSERT_FALSE(HasFatalFailure());
    endGreetingHelp();
    ASSERT_FALSE(HasFatalFailure());
    const std::string hero = fileBytes(kHeroFile);
    const std::string stash = fileBytes(kStashFile);
    testsupport::ImmutableFile locked(dir.file("Data/player_save"));
    if (!locked.held()) GTEST_SKIP() << locked.whyNot();

    way.take();
    ASSERT_FALSE(HasFatalFailure());
    expectExitRefused(way);
    ASSERT_FALSE(HasFatalFailure());
    way.take();
    ASSERT_FALSE(HasFatalFailure());
    expectLeftUnsaved(way, hero, stash);
}

TEST_F(SaveFailuresRunTest, ExitGameWhoseSaveFailsIsToldAndTheSecondLeavesUnsaved) {
    leaveTwiceWhileNothingCanBeSaved(exitGame());
}

TEST_F(SaveFailuresRunTest, AWindowCloseWhoseSaveFailsIsToldAndTheSecondLeavesUnsaved) {
    leaveTwiceWhileNothingCanBeSaved(windowClose());
}

TEST_F(SaveFailuresRunTest, NewGameWhoseSaveFailsIsToldAndTheSecondLeavesForTheHeroListUnsaved) {
    leaveTwiceWhileNothingCanBeSaved(newGame());
}

// NEW GAME refused while the save folder is immutable; the folder writable again before the
// second: that one saves (the hero file replaced) and leaves for the hero list, nothing said of
// an unsaved game.
TEST_F(SaveFailuresRunTest, NewGameRefusedSavesTheSecondTimeOnceTheFolderIsWritable) {
    newWarriorSaved();
    ASSERT_FALSE(HasFatalFailure());
    endGreetingHelp();
    ASSERT_FALSE(HasFatalFailure());
    const WayOut way = newGame();
    const ino_t saved = inodeOf(dir.file(kHeroFile));
    ASSERT_NE(saved, 0u);
    testsupport::ImmutableFile locked(dir.file("Data/player_save"));
    if (!locked.held()) GTEST_SKIP() << locked.whyNot();

    way.take();
    ASSERT_FALSE(HasFatalFailure());
    expectExitRefused(way);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(inodeOf(dir.file(kHeroFile)), saved);
    locked.release();
    ASSERT_FALSE(locked.held());
    way.take();
    ASSERT_FALSE(HasFatalFailure());
    expectLeft(way);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(log().find(way.leftUnsaved), std::string::npos) << log();
    EXPECT_NE(inodeOf(dir.file(kHeroFile)), saved) << "the hero file is replaced by the save";
    EXPECT_FALSE(testsupport::fileExists(dir.file(kJournal)));
    closeAndExpectZero();
}

}  // namespace
