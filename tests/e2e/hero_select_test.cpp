// The real program on the data kit, from the main menu into a game and back, twice: a new hero
// made by class and name is saved when its game starts; the next run lists it by name, starts
// it in a difficulty, and deletes it only after YES. The town itself cannot be entered yet
// (the program has no level builders): starting a game requests it, and the game manager's
// refusal brings the hero selection back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "MenuRun.h"
#include "gfx/FontTables.h"

using ::testing::HasSubstr;

namespace {

using e2e::kMenuPoints;
using e2e::kOriginX;
using e2e::kOriginY;

const char* const kTownRefused =
    "APP: GameManager: the town cannot be built, back to hero selection.";
const char* const kHeroFile = "Data/player_save/save0.chr";

class HeroSelectRunTest : public e2e::MenuRun {
  protected:
    // From the start to the hero selection's list.
    void toHeroList() {
        start();
        ASSERT_TRUE(skipIntroToTitle()) << "the title screen never showed\n" << errors();
        e2e::pause(400);
        key("Return");
        ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, 5000));
        e2e::pause(400);
        key("Return");  // SINGLE PLAYER
        ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, 5000)) << errors();
        e2e::pause(400);
    }

    // How often the log says the town was refused; waits up to timeoutMs for the count.
    int townRefusals(int atLeast, int timeoutMs) const {
        int count = 0;
        for (e2e::Clock clock; clock.ms() < timeoutMs; e2e::pause(50)) {
            std::string text = log();
            count = 0;
            for (auto at = text.find(kTownRefused); at != std::string::npos;
                 at = text.find(kTownRefused, at + 1)) {
                ++count;
            }
            if (count >= atLeast) break;
        }
        return count;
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

    bool heroFileThere() const { return std::filesystem::exists(dir.file(kHeroFile)); }

    void closeAndExpectZero() {
        display->close(window);
        EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
        pid = -1;
    }
};

TEST_F(HeroSelectRunTest, NewHeroIsSavedListedStartedAgainAndDeletedAfterYes) {
    toHeroList();
    ASSERT_FALSE(heroFileThere());
    key("Return");  // NEW HERO, the only entry
    e2e::pause(300);
    key("Return");  // WARRIOR
    e2e::pause(400);
    run("xdotool type --delay 120 kai");
    e2e::pause(300);
    key("Return");
    ASSERT_EQ(townRefusals(1, 10000), 1) << "the game did not request the town\n" << log();
    EXPECT_TRUE(heroFileThere()) << "the new hero is saved when its game starts";
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, 5000))
        << "the hero selection did not come back";
    closeAndExpectZero();

    // The second run lists the hero by its name: a short label centred on the rows, NEW HERO
    // after it.
    toHeroList();
    const int kaiWidth = fonts::characterAdvance('K', 1) + fonts::characterAdvance('A', 1) +
                         fonts::characterAdvance('I', 1);
    std::pair<int, int> name = rowInk(0);
    std::pair<int, int> newHero = rowInk(1);
    EXPECT_NEAR(name.second - name.first + 1, kaiWidth, 4);
    EXPECT_NEAR((name.first + name.second) / 2, 420, 4);
    EXPECT_GT(newHero.second - newHero.first, 2 * kaiWidth) << "NEW HERO follows";
    EXPECT_LT(rowInk(2).second, 0) << "nothing more";

    const std::string saved = testsupport::readFile(dir.file(kHeroFile));
    key("Return");  // the hero: its difficulty page
    e2e::pause(300);
    key("Return");  // NORMAL
    ASSERT_EQ(townRefusals(1, 10000), 1) << "starting the saved hero requested no town";
    EXPECT_EQ(testsupport::readFile(dir.file(kHeroFile)), saved)
        << "a saved hero is read at its first level entry, never written before";
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, 5000));
    e2e::pause(400);

    // DELETE, then NO (by Escape): the hero stays.
    click(410, 431);
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, 3000))
        << "no confirmation over the dialog background";
    key("Escape");
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, 3000));
    EXPECT_TRUE(heroFileThere());
    EXPECT_GT(rowInk(1).second, 0) << "still the hero and NEW HERO";
    EXPECT_LT(rowInk(2).second, 0);

    // DELETE, then YES (highlighted when the page opens): the hero's file goes, and with it
    // its row.
    click(410, 431);
    ASSERT_TRUE(waitForBackground(uiart::kMainMenu, kMenuPoints, 3000));
    key("Return");
    ASSERT_TRUE(waitForBackground(uiart::kHeroSelect, kMenuPoints, 3000));
    EXPECT_FALSE(heroFileThere());
    e2e::pause(200);
    EXPECT_GT(rowInk(0).second - rowInk(0).first, 2 * kaiWidth) << "only NEW HERO is left";
    EXPECT_LT(rowInk(1).second, 0);
    closeAndExpectZero();
    EXPECT_THAT(log(), HasSubstr("LOG END AT = "));
}

}  // namespace
