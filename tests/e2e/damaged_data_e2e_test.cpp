// The real program on the data kit with one file damaged at a time: a saved hero whose file
// does not read is left off the list and the player told so; a town whose tile table, tile
// pieces or tile blocks are damaged is not entered, the player is told on the hero list and the
// log names the damage once; the hero's files stay as they were. A hero that cannot be saved
// plays on, and a message box over the town says so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HudPoints.h"
#include "MenuRun.h"
#include "Waits.h"
#include "common/ArchiveSet.h"
#include "common/FileData.h"
#include "mkdata/DataKit.h"
#include "mkdata/WholeKit.h"
#include "support/ArchiveFixture.h"

namespace {

using e2e::kMenuPoints;

using e2e::kHeroFile;
using e2e::kLoadingComplete;
using e2e::kStashFile;
// How long a notice over the town may take to close itself: its ten seconds are counted in
// game time, which a slow frame stretches.
constexpr int kNoticeClosesMs = 60000;

using Damage = std::function<std::string(std::string)>;

class DamagedDataRunTest : public e2e::MenuRun {
  protected:
    bool waitForLog(const std::string& text, int timeoutMs) const {
        return e2e::waitUntil(
                   [&] { return log().find(text) != std::string::npos || !e2e::running(pid); },
                   timeoutMs, "\"" + text + "\" in the log",
                   [&] { return "its last lines:\n" + e2e::lastLines(log()); }) &&
               log().find(text) != std::string::npos;
    }
    void closeAndExpectZero() {
        display->close(window);
        EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
        pid = -1;
    }
    std::string fileBytes(const char* name) const { return testsupport::readFile(dir.file(name)); }

    // The kit again with one file of the base archive changed.
    void damageKitFile(const std::string& name, const Damage& damage) {
        std::string original;
        {
            testsupport::OpenArchives archives({dir.file("zarvdat.mpq")});
            ASSERT_TRUE(archives.allOpened());
            original = testsupport::bytesOf(ArchiveSet::instance().readFile(name));
        }
        ASSERT_FALSE(original.empty()) << name;
        datakit::DataKit kit;
        datakit::addWholeKit(kit);
        kit.add(datakit::KitArchive::Base, name, damage(original));
        ASSERT_TRUE(kit.write(dir.path()));
    }

    // The view above the HUD, every fourth pixel of every fourth row.
    std::vector<datakit::Rgb> view() const {
        int width = 0, height = 0;
        display->size(window, width, height);
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> pixels;
        for (int y = 0; y < height * 3 / 4; y += 4) {
            for (int x = 0; x < width; x += 4) pixels.push_back(shot.at(x, y));
        }
        return pixels;
    }
    static int changed(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
        int count = 0;
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            count += !e2e::nearColour(a[i], b[i]);
        }
        return count;
    }

    // A new warrior into the town, shown under the HUD.
    void newWarriorIntoTown() {
        toHeroList();
        if (HasFatalFailure()) return;
        newWarrior("kai");
        ASSERT_TRUE(waitForLog(kLoadingComplete, e2e::kLevelLoadsMs)) << "no town\n"
                                                                      << log() << errors();
        ASSERT_TRUE(e2e::waitForHudShown(*display, window, e2e::kScreenShowsMs))
            << "the town never showed under the HUD\n"
            << log();
    }

    // From the hero list into the saved hero's game in NORMAL: the hero's Return shows his
    // difficulty page at once, whose Return takes NORMAL.
    void startSavedHero() { run(e2e::keysInOrder({"Return", "Return"})); }

    // The hero selection's message over the dialog picture, shown as the hero selection comes
    // for the `shown`-th time; its OK leads to the hero list.
    void expectMessageThenList(const std::string& why, int shown) {
        EXPECT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, e2e::kScreenShowsMs))
            << why << ": no message\n"
            << log();
        ASSERT_TRUE(waitForInput("hero selection", shown)) << log();
        key("Return");  // OK
        EXPECT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, e2e::kScreenShowsMs)) << why;
    }
};

TEST_F(DamagedDataRunTest, DamagedFilesAreToldOnScreenLoggedOnceAndTheSavesStay) {
    // A hero on disk first, on the sound kit.
    toHeroList();
    ASSERT_FALSE(HasFatalFailure());
    newWarrior("kai");
    ASSERT_TRUE(waitForLog(kLoadingComplete, e2e::kLevelLoadsMs)) << log() << errors();
    ASSERT_TRUE(e2e::waitForHudShown(*display, window, e2e::kScreenShowsMs)) << "the town";
    closeAndExpectZero();
    const std::string hero = fileBytes(kHeroFile);
    const std::string stash = fileBytes(kStashFile);
    ASSERT_FALSE(hero.empty());

    // A character file that does not read: off the list, told, kept.
    testsupport::writeFile(dir.file(kHeroFile), "not a hero");
    start();
    ASSERT_TRUE(skipIntroToTitle()) << errors();
    ASSERT_TRUE(waitForInput("title")) << log();
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, e2e::kScreenShowsMs));
    ASSERT_TRUE(waitForInput("main menu")) << log();
    key("Return");  // SINGLE PLAYER: the message comes over the list at once
    ASSERT_TRUE(waitForLog("save0.chr is damaged", 5000)) << log();
    EXPECT_EQ(e2e::countOf(log(), "save0.chr is damaged"), 1) << log();
    expectMessageThenList("damaged hero", 1);
    closeAndExpectZero();
    EXPECT_EQ(fileBytes(kHeroFile), "not a hero") << "the damaged file is left as it is";
    testsupport::writeFile(dir.file(kHeroFile), hero);

    struct Case {
        const char* file;
        Damage damage;
        const char* logged;
    };
    const Case cases[] = {
        {"levels\\towndata\\town.til", [](std::string b) { return b.substr(0, 3); },
         "town.til is damaged"},
        {"levels\\towndata\\town.min", [](std::string b) { return std::string(b.size(), '\xff'); },
         "town.min are damaged"},
        {"levels\\towndata\\town.cel",
         [](std::string b) {
             // Every block starts past the file's end.
             const std::uint32_t count = std::uint8_t(b[0]) | std::uint8_t(b[1]) << 8;
             for (std::uint32_t k = 1; k <= count && 4 * k + 3 < b.size(); ++k) {
                 b[4 * k + 2] = '\x7f';
             }
             return b;
         },
         "Tile CEL: block 1 starts"},
    };
    for (const Case& c : cases) {
        damageKitFile(c.file, c.damage);
        ASSERT_FALSE(HasFatalFailure());
        toHeroList();
        ASSERT_FALSE(HasFatalFailure());
        startSavedHero();
        ASSERT_TRUE(waitForLog("the town cannot be built", 20000)) << c.file << "\n" << log();
        expectMessageThenList(c.file, 2);
        const std::string text = log();
        EXPECT_EQ(e2e::countOf(text, c.logged), 1) << c.file << "\n" << text;
        EXPECT_EQ(e2e::countOf(text, "LOADING COMPLETE"), 0) << "the town is not entered";
        EXPECT_EQ(e2e::countOf(text, "is not in the file"), 0);
        closeAndExpectZero();
        EXPECT_EQ(fileBytes(kHeroFile), hero) << c.file;
        EXPECT_EQ(fileBytes(kStashFile), stash) << c.file;
    }
}

TEST_F(DamagedDataRunTest, AHeroThatCannotBeSavedPlaysOnAndIsToldSo) {
    // The same start twice, the first time with a file where the save folder belongs: nothing
    // can be written there, root or not. The message box over the town says so and closes
    // itself after its time; with a save folder the help stays as it was.
    std::filesystem::create_directories(dir.file("Data"));
    testsupport::writeFile(dir.file("Data/player_save"), "");
    newWarriorIntoTown();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForLog("the message box says", e2e::kScreenShowsMs)) << log();
    // The view while the box is open, from the log's line of it to the one of its closing.
    const char* const boxCloses = "PANEL: the message box closes.";
    std::vector<std::vector<datakit::Rgb>> boxShown;
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            const bool closed = e2e::countOf(log(), boxCloses) > 0;
            if (!closed) boxShown.push_back(view());
            return closed;
        },
        kNoticeClosesMs, "the message box to close itself"))
        << log();
    // Once it has closed, the view shows the town where it stood.
    int most = 0;
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            const std::vector<datakit::Rgb> now = view();
            for (const std::vector<datakit::Rgb>& shown : boxShown)
                most = std::max(most, changed(shown, now));
            return most > 1000;
        },
        e2e::kScreenShowsMs, "the message box to leave the view"))
        << "no message box closed over the town: at most " << most << " points changed";
    EXPECT_EQ(e2e::countOf(log(), "HERO: Player: the hero could not be saved."), 2)
        << "the new hero's save and its entry's\n"
        << log();
    EXPECT_EQ(e2e::countOf(log(), "SAVE: Cannot write Data\\player_save\\save0.chr."), 2) << log();
    EXPECT_TRUE(e2e::running(pid)) << "the game goes on";
    // The close's save fails as well: the game goes on, the box saying so; the second close
    // leaves unsaved.
    display->close(window);
    ASSERT_TRUE(
        waitForLog("the program does not end until the player leaves again", e2e::kScreenShowsMs))
        << log();
    closeAndExpectZero();
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("Data/player_save")));

    std::filesystem::remove(dir.file("Data/player_save"));
    newWarriorIntoTown();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(e2e::countOf(log(), "could not be saved"), 0) << log();
    EXPECT_EQ(e2e::countOf(log(), "message box"), 0) << log();
    EXPECT_EQ(e2e::countOf(log(), "PANEL: the help closes."), 0) << "the help stays\n" << log();
    closeAndExpectZero();
}

}  // namespace
