// The real program on the data kit, from the main menu into the town, three times: a new hero
// made by class and name is saved and enters the town through its loading screen; the next run
// lists it by name and enters the town with it again in a chosen difficulty; the last keeps it
// after NO and deletes it after YES, its character file with it and the shared stash left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "MenuRun.h"
#include "Waits.h"
#include "gfx/FontTables.h"
#include "mkdata/KitHudPicture.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitLoading.h"

using ::testing::HasSubstr;

namespace {

using e2e::kMenuPoints;
using e2e::kOriginX;
using e2e::kOriginY;

using e2e::kHeroFile;
using e2e::kStashFile;
const char* const kLoadingStarted = "LOADING OF 0 LEVEL STARTED. SEED = ";
const char* const kLoadingCompleteText = "LOADING COMPLETE";
// The picture of an entry into the town from the menus.
constexpr int kTownEntryPicture = 0;

class HeroSelectRunTest : public e2e::MenuRun {
  protected:
    // Watches the window from a game's start until the town has loaded: whether the town
    // entry's loading picture showed on the way, and whether the loading completed in time.
    struct Entry {
        bool loadingShown = false;
        bool complete = false;
    };
    Entry enterTown(int timeoutMs) const {
        constexpr int kPictureAfterLoad = 3000;
        Entry entry;
        const datakit::Rgb picture = datakit::loadingPictureColour(kTownEntryPicture);
        e2e::Clock clock;
        int completeAt = 0;
        // Every 10 ms: a fast load shows its picture only briefly.
        e2e::waitUntilEvery(
            10,
            [&] {
                if (!entry.loadingShown) {
                    e2e::WindowCapture shot(display->get(), window);
                    bool all = shot.valid();
                    for (const e2e::Point& p : kMenuPoints)
                        all = all && e2e::nearColour(shot.at(p.x, p.y), picture);
                    entry.loadingShown = all;
                }
                // The picture stays until the town's first frame: a fast load may log its end
                // before the picture is seen, so the watch goes on a little after it.
                if (!entry.complete && log().find(kLoadingCompleteText) != std::string::npos) {
                    entry.complete = true;
                    completeAt = clock.ms();
                }
                if (entry.complete && clock.ms() - completeAt >= kPictureAfterLoad) return true;
                return (entry.complete && entry.loadingShown) || !e2e::running(pid);
            },
            timeoutMs, "the town's loading picture and the end of its loading",
            [&] {
                return std::string("the picture ") +
                       (entry.loadingShown ? "showed" : "never showed") + ", the loading " +
                       (entry.complete ? "completed" : "never completed");
            });
        return entry;
    }

    // The log holds one load of the town, its lines in order.
    void expectOneTownLoadLogged() const {
        const std::string text = log();
        EXPECT_EQ(e2e::countOf(text, kLoadingStarted), 1) << text;
        EXPECT_EQ(e2e::countOf(text, kLoadingCompleteText), 1);
        EXPECT_LT(text.find(kLoadingStarted), text.find("Binding objects to level"));
        EXPECT_LT(text.find("Binding npcs to level"), text.find(kLoadingCompleteText));
        EXPECT_EQ(e2e::countOf(text, "the town cannot be built"), 0);
    }

    // How many sample points of the canvas show the town's grass, and how many a house wall,
    // at the light they are drawn with (a colour evenly darker than the palette's).
    struct TownSeen {
        int grass = 0, walls = 0;
    };
    TownSeen townInWindow() const {
        const datakit::TownTileColours colours = datakit::townTileColours();
        TownSeen seen;
        e2e::WindowCapture shot(display->get(), window);
        for (int y = 4; y < 600; y += 6) {
            for (int x = 4; x < 800; x += 6) {
                const datakit::Rgb c = shot.at(x, y);
                if (e2e::nearFaded(c, colours.grass) || e2e::nearFaded(c, colours.street)) {
                    ++seen.grass;
                    continue;
                }
                for (const auto& wall : colours.wall) {
                    if (e2e::nearFaded(c, wall)) {
                        ++seen.walls;
                        break;
                    }
                }
            }
        }
        return seen;
    }
    // Whether the HUD's backdrop shows at HUD point (60, 360): the interface margin of the
    // 800-pixel window is 80 and the HUD's origin 120 down.
    bool hudShown() const {
        e2e::WindowCapture shot(display->get(), window);
        const datakit::Rgb c = shot.at(80 + 60, 120 + 360);
        int distance = 0;
        for (int i = 0; i < 3; ++i) distance += std::abs(c[i] - datakit::kHudBackdropColour[i]);
        return distance < 30;
    }
    // Waits until the town's ground and houses show.
    TownSeen waitForTown(int timeoutMs) const {
        TownSeen seen;
        e2e::waitUntil(
            [&] {
                seen = townInWindow();
                return seen.grass > 500 && seen.walls > 50;
            },
            timeoutMs, "the town's ground and houses");
        return seen;
    }

    // The first and last column of list row n (from the origin) where something other than
    // the background stands: its label's ink. {0, -1} for an empty row.
    std::pair<int, int> rowInk(int row) const {
        e2e::WindowCapture shot(display->get(), window);
        const datakit::Rgb body = datakit::menuPictureColour(uiart::kHeroSelect);
        const datakit::Rgb grid = datakit::menuPatternColour(uiart::kHeroSelect);
        int first = 0, last = -1;
        const int top = 257 + 26 * row;
        for (int x = 300; x < 540; ++x) {
            for (int y = top; y < top + 22; ++y) {
                if (e2e::onBlend(shot.at(kOriginX + x, kOriginY + y), body, grid)) continue;
                if (last < 0) first = x;
                last = x;
                break;
            }
        }
        return {first, last};
    }

    bool fileThere(const char* name) const { return std::filesystem::exists(dir.file(name)); }

    void closeAndExpectZero() {
        display->close(window);
        EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
        pid = -1;
    }
};

TEST_F(HeroSelectRunTest, NewHeroEntersTheTownIsListedEntersAgainAndIsDeletedAfterYes) {
    // A new warrior, "KAI": saved, and in the town through its loading screen.
    toHeroList();
    ASSERT_FALSE(fileThere(kHeroFile));
    newWarrior("kai");  // NEW HERO is the only entry
    Entry entry = enterTown(e2e::kLevelLoadsMs);
    ASSERT_TRUE(entry.complete) << "the town did not load\n" << log() << errors();
    EXPECT_TRUE(entry.loadingShown) << "no loading picture of the town entry";
    expectOneTownLoadLogged();
    EXPECT_TRUE(fileThere(kHeroFile)) << "the new hero is saved";
    EXPECT_TRUE(fileThere(kStashFile)) << "its first level entry saves the shared stash too";
    TownSeen town = waitForTown(5000);
    EXPECT_GT(town.grass, 500) << "the town's grass and streets";
    EXPECT_GT(town.walls, 50) << "its houses";
    EXPECT_TRUE(hudShown()) << "the HUD under the town";
    closeAndExpectZero();

    // The second run lists the hero by its name: a short label centred on the rows, NEW HERO
    // after it. Started in NORMAL, it enters the town again.
    toHeroList();
    const int kaiWidth = fonts::characterAdvance('K', 1) + fonts::characterAdvance('A', 1) +
                         fonts::characterAdvance('I', 1);
    std::pair<int, int> name = rowInk(0);
    std::pair<int, int> newHero = rowInk(1);
    EXPECT_NEAR(name.second - name.first + 1, kaiWidth, 4);
    EXPECT_NEAR((name.first + name.second) / 2, 420, 4);
    EXPECT_GT(newHero.second - newHero.first, 2 * kaiWidth) << "NEW HERO follows";
    EXPECT_LT(rowInk(2).second, 0) << "nothing more";
    // The hero: its difficulty page shows as the list takes the Return; NORMAL.
    run(e2e::keysInOrder({"Return", "Return"}));
    entry = enterTown(e2e::kLevelLoadsMs);
    ASSERT_TRUE(entry.complete) << "the saved hero did not reach the town\n" << log();
    EXPECT_TRUE(entry.loadingShown);
    expectOneTownLoadLogged();
    closeAndExpectZero();

    // The third run: DELETE, then NO (by Escape) keeps the hero; DELETE, then YES
    // (highlighted when the page opens) deletes its file, and with it its row.
    toHeroList();
    click(410, 431);
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, e2e::kScreenShowsMs))
        << "no confirmation over the dialog background";
    key("Escape");
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, e2e::kScreenShowsMs));
    EXPECT_TRUE(fileThere(kHeroFile));
    EXPECT_GT(rowInk(1).second, 0) << "still the hero and NEW HERO";
    EXPECT_LT(rowInk(2).second, 0);

    click(410, 431);
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, e2e::kScreenShowsMs));
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, e2e::kScreenShowsMs));
    EXPECT_FALSE(fileThere(kHeroFile));
    EXPECT_TRUE(fileThere(kStashFile)) << "the shared stash belongs to every hero";
    EXPECT_TRUE(e2e::waitUntil([&] { return rowInk(1).second < 0; }, e2e::kScreenShowsMs,
                               "the deleted hero's row to go"));
    EXPECT_GT(rowInk(0).second - rowInk(0).first, 2 * kaiWidth) << "only NEW HERO is left";
    EXPECT_LT(rowInk(1).second, 0);
    closeAndExpectZero();
    EXPECT_THAT(log(), HasSubstr("LOG END AT = "));
}

}  // namespace
