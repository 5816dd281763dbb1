// The real program on the data kit: a warrior whose belt holds elixirs. An elixir of strength
// shows in the active effects panel at the top right; level 1 opens its quests; there a console
// "@EFF" at the hero's own cell leaves its life as it was, a golden elixir takes it all (the
// life orb empties), the hero dies, and RESTART IN TOWN brings it back to the town with its life
// full.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "SavedHeroRun.h"
#include "items/ItemLoader.h"
#include "items/PotionItem.h"

namespace {

using e2e::Cell;

constexpr int kBeltPockets = 5;
// The active effects panel's first upper slot on an 800-pixel canvas: 600 from twice the
// interface's margin of 80, 13 down, 37 square.
constexpr int kFirstSlotX = 760, kFirstSlotY = 13, kSlotSide = 37;

class EffectsRunTest : public e2e::SavedHeroRun {
  protected:
    // A saved warrior whose belt's first row holds potions of these bases, in the town.
    void savedWarriorWithBelt(const std::vector<std::int32_t>& bases) {
        savedWarriorChanged([&](ByteBuffer& file) {
            for (std::size_t i = 0; i < bases.size(); ++i) {
                const std::uint32_t at = savelayout::sectionOffset(savelayout::kBeltSection) +
                                         kItemSlotSize * static_cast<std::uint32_t>(i);
                std::memset(file.data() + at, 0, kItemSlotSize);
                const PotionItem potion(bases[i], ITM_BASE::kPlacedCarried);
                saveItemSlot(file, at, &potion);
            }
            return true;
        });
    }
    bool waitForHud(int timeoutMs) const {
        return e2e::waitForHudShown(*display, window, timeoutMs);
    }

    int lifeRows() const { return e2e::lifeOrbRows(*display, window); }
    bool waitForLifeRows(bool (*wanted)(int), int timeoutMs, int& rows) const {
        return e2e::waitForLifeOrbRows(*display, window, wanted, timeoutMs, rows);
    }

    // Upper slot k of the active effects panel (the first rightmost, each 40 pixels left of
    // the one before), every third pixel.
    std::vector<datakit::Rgb> upperSlot(int k) const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> pixels;
        const int left = kFirstSlotX - 40 * k;
        for (int y = kFirstSlotY; y < kFirstSlotY + kSlotSide; y += 3) {
            for (int x = left; x < left + kSlotSide; x += 3) {
                pixels.push_back(shot.at(x, y));
            }
        }
        return pixels;
    }
    static int brightness(const datakit::Rgb& c) { return c[0] + c[1] + c[2]; }

    // The window around the hero standing on level 1, every second pixel: his figure's middle
    // is 64 pixels above the window's.
    std::vector<datakit::Rgb> aroundHero() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> pixels;
        const int x0 = shot.width() / 2, y0 = shot.height() / 2 - 64;
        for (int y = y0 - 72; y <= y0 + 24; y += 2)
            for (int x = x0 - 40; x <= x0 + 40; x += 2) pixels.push_back(shot.at(x, y));
        return pixels;
    }
    // How long a fire effect burns at the most.
    static constexpr int kEffectBurnsMs = 1500;

    // A command's reply names the hero's cell.
    Cell heroCell() {
        const std::string atm = command("@atm", "CONSOLE: SYS: KAI AT MIN ");
        Cell cell;
        if (std::sscanf(atm.c_str(), "CONSOLE: SYS: KAI AT MIN %d,%d", &cell.x, &cell.y) != 2) {
            return Cell{};
        }
        return cell;
    }
};

TEST_F(EffectsRunTest, AnElixirOfStrengthShowsInTheActiveEffectsPanel) {
    savedWarriorWithBelt({PotionItem::kStrengthElixir});
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<datakit::Rgb> before = upperSlot(0);
    const std::vector<datakit::Rgb> besideBefore = upperSlot(1);

    key("1");
    // The slot's square darkens what lay there and the elixir's picture stands on it.
    int darker = 0, changed = 0;
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            const std::vector<datakit::Rgb> after = upperSlot(0);
            darker = changed = 0;
            for (std::size_t i = 0; i < before.size(); ++i) {
                changed += !e2e::nearColour(before[i], after[i]);
                darker += brightness(after[i]) < brightness(before[i]) || brightness(after[i]) < 60;
            }
            return changed > int(before.size()) / 2 && darker > int(before.size()) / 4;
        },
        e2e::kScreenShowsMs, "the elixir's row in the panel, on its dark square"))
        << changed << " points changed, " << darker << " darker, of " << before.size();
    // One effect, one slot: the next slot shows the town as before.
    const std::vector<datakit::Rgb> beside = upperSlot(1);
    int same = 0;
    for (std::size_t i = 0; i < beside.size(); ++i)
        same += e2e::nearColour(besideBefore[i], beside[i]);
    EXPECT_GT(same, int(beside.size()) * 9 / 10);

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

TEST_F(EffectsRunTest, OnLevelOneAGoldenElixirKillsTheHeroAndRestartInTownRaisesIt) {
    choosesTime = true;  // level 1 of a seed
    // Four golden elixirs: each hit lands 95 times in 100.
    const std::int32_t golden = PotionItem::kGoldenElixir;
    savedWarriorWithBelt({golden, golden, golden, golden, golden});
    ASSERT_FALSE(HasFatalFailure());
    const Cell arrival = lastCell("HERO: Player: enters level 0");
    ASSERT_GE(arrival.x, 0) << log();
    int full = 0;
    ASSERT_TRUE(waitForLifeRows([](int rows) { return rows > 100; }, 5000, full))
        << "the life orb full in the town: " << full;

    ASSERT_GE(walkDownToLevelOne(arrival, e2e::kQuietLevelSeed).x, 0);
    ASSERT_TRUE(waitForHud(10000)) << "level 1 after its loading screen";
    standingAfter("HERO: Player: enters level 1", 5000);  // off the stairs
    // The entry opened the quests a level-1 hero may take on level 1, and no deeper one.
    EXPECT_NE(command("@quest eligible? 1", "CONSOLE: SYS: QUEST ELIGIBLE"), "") << log();
    EXPECT_NE(command("@quest eligible? 2", "CONSOLE: SYS: NOT"), "") << log();

    // A fire effect at the hero's own cell, made by the console, deals no damage. Its hit
    // would come as it starts, at the world's next step after the console's reply; around the
    // hero the kit shows nothing of it that a capture reads. Once the window has shown two new
    // frames of the hero's breathing (the world has gone on), the life orb stays full while the
    // effect burns: no fall is the point.
    const Cell here = heroCell();
    ASSERT_GE(here.x, 0) << log();
    const std::string where = std::to_string(here.x) + " " + std::to_string(here.y);
    EXPECT_NE(command("@eff " + where + " 10", "CONSOLE: SYS: 10  EFFECT AT: " + where), "")
        << log();
    std::vector<datakit::Rgb> last = aroundHero();
    int frames = 0;
    EXPECT_TRUE(e2e::waitUntil(
        [&] {
            std::vector<datakit::Rgb> now = aroundHero();
            if (e2e::pointsApart(last, now) > 0) ++frames;
            last = std::move(now);
            return frames >= 2;
        },
        e2e::kScreenShowsMs, "two new frames of the hero standing"));
    int rows = full;
    EXPECT_TRUE(
        e2e::holdsFor(kEffectBurnsMs, [&] { return std::abs((rows = lifeRows()) - full) <= 3; }))
        << "the effect leaves the hero's life alone: the orb fell to " << rows << " of " << full
        << " rows";
    EXPECT_NEAR(lifeRows(), full, 3) << "the effect leaves the hero's life alone";
    EXPECT_THAT(log(), ::testing::Not(::testing::HasSubstr("HERO: Player: dies")));

    // A golden elixir is a hit of the hero's whole life: it dies.
    const char* const pockets[] = {"1", "2", "3", "4", "5"};
    for (int p = 0; p < kBeltPockets && e2e::countOf(log(), "HERO: Player: dies") == 0; ++p) {
        key(pockets[p]);
        waitForLog("HERO: Player: dies", 1, 2000);
    }
    ASSERT_TRUE(waitForLog("HERO: Player: dies", 1, 1000)) << log();
    int empty = 0;
    EXPECT_TRUE(waitForLifeRows([](int rows) { return rows < 3; }, 5000, empty))
        << "the life orb empties: " << empty;

    // The death menu: once the death animation has run out, ESC opens the game menu, whose
    // RESTART IN TOWN is offered now.
    ASSERT_TRUE(waitForLog("HERO: Player: lies dead.", 1, e2e::kScreenShowsMs)) << log();
    openGameMenu();
    ASSERT_FALSE(HasFatalFailure());
    // The menu takes the keys in turn; xdotool sends them a typist's pace apart, each a key of
    // its own.
    key("--delay 100 Down Down Down");
    const int loads = e2e::countOf(log(), e2e::kLoadingComplete);
    key("Return");
    ASSERT_TRUE(waitForLog("HERO: Player: enters level 0", 2, 30000)) << "back in the town\n"
                                                                      << log();
    ASSERT_TRUE(waitForLog(e2e::kLoadingComplete, loads + 1, e2e::kLevelLoadsMs)) << log();
    ASSERT_TRUE(waitForHud(10000)) << "the town after its loading screen";
    int again = 0;
    EXPECT_TRUE(waitForLifeRows([](int rows) { return rows > 100; }, 5000, again))
        << "alive with its life full: " << again;
    EXPECT_NEAR(again, full, 3);

    display->close(window);
    EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
    pid = -1;
}

}  // namespace
