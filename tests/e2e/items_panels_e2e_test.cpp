// The real program on the data kit: a new warrior enters the town under the help popup, which
// ESC closes (and nothing else: no game menu opens behind it), with two healing potions in the
// belt's first pockets; Enter, "@atm", Enter puts the reply with his cell on the screen.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "MenuRun.h"
#include "TownPoints.h"
#include "gfx/IconTable.h"
#include "itemdata/ItemBaseTable.h"
#include "mkdata/KitItems.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"

namespace {

// Where the first two belt pockets' icons are drawn in the 800-pixel window.
constexpr int kPocketIconX[] = {247, 276};
constexpr int kPocketIconY = 478;

class ItemsPanelsRunTest : public e2e::MenuRun {
  protected:
    void newWarriorInTown() {
        toHeroList();
        if (HasFatalFailure()) return;
        newWarrior("kai");
        ASSERT_TRUE(e2e::waitForText(dir.file("log.txt"), "\nLOADING COMPLETE", pid, 20000))
            << "the town did not load\n"
            << log() << errors();
    }

    // How many body pixels of the healing potion's icon show its kit colour in a pocket.
    int potionPixels(const e2e::WindowCapture& shot, int pocket) const {
        const int icon = itemdata::itemBase(0).graphic;
        const encoders::IndexedImage picture = datakit::itemIconPicture(icon);
        const std::uint8_t body = datakit::itemIconBody(icon);
        int seen = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (picture.at(x, y) == body)
                    seen +=
                        e2e::showsEntry(shot.at(kPocketIconX[pocket] + x, kPocketIconY + y), body);
        return seen;
    }

    template <typename Test>
    bool waitFor(Test test, int timeoutMs,
                 const std::string& what = "a check of the window") const {
        return e2e::waitUntil(
            [&] {
                e2e::WindowCapture shot(display->get(), window);
                return shot.valid() && test(shot);
            },
            timeoutMs, what);
    }
};

TEST_F(ItemsPanelsRunTest, TheHelpGreetsANewWarriorWithTwoPotionsInHisBeltUntilEscape) {
    newWarriorInTown();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(waitFor(
        [&](const e2e::WindowCapture& shot) { return e2e::helpBoxPoints(shot) > 40; }, 5000))
        << "the help popup shows over the town";
    {
        e2e::WindowCapture shot(display->get(), window);
        const int potion = itemdata::itemBase(0).graphic;
        const encoders::IndexedImage picture = datakit::itemIconPicture(potion);
        int body = 0;
        for (std::uint16_t p : picture.pixels) body += p == datakit::itemIconBody(potion);
        EXPECT_GT(potionPixels(shot, 0), body * 3 / 4) << "a healing potion in pocket 1";
        EXPECT_GT(potionPixels(shot, 1), body * 3 / 4) << "a healing potion in pocket 2";
    }

    key("Escape");
    EXPECT_TRUE(waitFor(
        [&](const e2e::WindowCapture& shot) {
            return e2e::helpBoxPoints(shot) == 0 && e2e::townPointsUnderHelpBox(shot) > 200;
        },
        5000))
        << "the town shows where the help was";
    // The ESC was the help's: nothing opened behind it, the town stays in view.
    EXPECT_EQ(e2e::countOf(log(), "PANEL: the help closes."), 1) << log();
    EXPECT_EQ(e2e::countOf(log(), "PANEL: panel"), 0) << log();
    {
        e2e::WindowCapture shot(display->get(), window);
        EXPECT_GT(e2e::townPointsUnderHelpBox(shot), 200);
    }

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

TEST_F(ItemsPanelsRunTest, EnterAtmEnterShowsTheHerosCellOnTheScreen) {
    newWarriorInTown();
    if (HasFatalFailure()) return;
    key("Escape");  // the new hero's help
    ASSERT_TRUE(e2e::waitForText(dir.file("log.txt"), "PANEL: the help closes.", pid,
                                 e2e::kScreenShowsMs))
        << log();
    // The console's first line is drawn across the top left of the screen.
    auto lineBand = [&](const e2e::WindowCapture& shot) {
        std::vector<datakit::Rgb> band;
        for (int y = 30; y < 50; ++y)
            for (int x = 16; x < 336; ++x) band.push_back(shot.at(x, y));
        return band;
    };
    std::vector<datakit::Rgb> before;
    {
        e2e::WindowCapture shot(display->get(), window);
        before = lineBand(shot);
    }
    // Enter opens the console's entry as the game takes it; the letters after it are the
    // entry's, and the last Enter sends it: each key is taken in its order, with nothing to
    // wait for between them.
    run("xdotool key Return type --delay 120 '@atm'");
    key("Return");
    ASSERT_TRUE(e2e::waitForText(dir.file("log.txt"), "CONSOLE: SYS: KAI AT MIN ", pid, 5000))
        << log() << errors();
    const std::string text = log();
    const auto at = text.find("CONSOLE: SYS: KAI AT MIN ");
    int x = -1, y = -1;
    ASSERT_EQ(std::sscanf(text.c_str() + at, "CONSOLE: SYS: KAI AT MIN %d,%d", &x, &y), 2);
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
    int changed = 0;
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            const std::vector<datakit::Rgb> after =
                lineBand(e2e::WindowCapture(display->get(), window));
            changed = 0;
            for (std::size_t i = 0; i < after.size(); ++i)
                changed += !e2e::nearColour(before[i], after[i]);
            return changed > 100;
        },
        e2e::kScreenShowsMs, "the reply's letters"))
        << "the reply's letters stand where the console's first line goes: " << changed;

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
