// A new warrior's run beyond the town: the way to the dungeon entrance and the walk down to the
// cathedral's first level.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "HudPoints.h"
#include "TownRun.h"
#include "mkdata/KitLevels.h"
#include "ui/PanelIds.h"

namespace e2e {

// Seeds of level 1 on the kit (NORMAL) with a pack of zombies, slow and striking only beside
// them, 8 to 15 steps from the arrival and no other monster within 20: 11 of them, 6 and 6.
// A fight run that must meet monsters plays the first one's level, and the next one's in a new
// game when the level's build has changed so that no monster is within reach.
const std::vector<std::uint32_t> kZombiePackSeeds = {1797459014, 1797459396, 1797459854};

// Level 1 of a run that goes there but not to its monsters: the first of those, whose monsters
// stand far from the arrival.
const std::uint32_t kQuietLevelSeed = kZombiePackSeeds[0];

class HeroRun : public TownRun {
  protected:
    // While it lasts, the program of a run that sets choosesTime reads `seconds` as its time:
    // the levels it builds meanwhile are built from that seed. Every level a run enters is
    // built from a seed the run gives; 0, which would leave it to the clock, is a failure.
    class ChosenTime {
      public:
        ChosenTime(std::string file, std::uint32_t seconds) : file_(std::move(file)) {
            EXPECT_NE(seconds, 0u) << "a level left to the clock: the run gives it no seed";
            testsupport::writeFile(file_, std::to_string(seconds));
        }
        ~ChosenTime() {
            std::error_code ignored;
            std::filesystem::remove(file_, ignored);
        }
        ChosenTime(const ChosenTime&) = delete;
        ChosenTime& operator=(const ChosenTime&) = delete;

      private:
        std::string file_;
    };

    // The cells a hero clicks from a cell to the dungeon entrance, the entrance last.
    std::vector<Cell> wayToTheEntrance(Cell from) const {
        std::unique_ptr<LevelMap> map;
        if (!kitTown(map) || !map) return {};
        TilePoint entrance;
        for (const LevelTransition& t : map->transitions()) {
            if (t.record->targetLevel == 1 && t.enabled) entrance = {t.x, t.y};
        }
        return wayTo(from, entrance);
    }

    // Clicks along the streets to the dungeon entrance and onto it: the cell the hero arrives
    // on at level 1, or {-1, -1} after a failure (already reported). The program builds level 1
    // from `seed`: the run sets choosesTime before it starts the program.
    Cell walkDownToLevelOne(Cell from, std::uint32_t seed) {
        if (!choosesTime) {
            ADD_FAILURE() << "the run enters level 1 without choosing its seed: it sets "
                             "choosesTime before it starts the program";
            return Cell{};
        }
        const std::vector<Cell> way = wayToTheEntrance(from);
        EXPECT_FALSE(way.empty()) << "no way to the entrance in the kit's town";
        if (way.empty()) return Cell{};
        const ChosenTime time(dir.file(kChosenTimeFile), seed);
        const Cell at = walkAlong(from, way);
        if (at.x < 0) return Cell{};
        clickCell(at, way.back());
        if (!waitForLog("HERO: Player: enters level 1", 1, 20000) ||
            !waitForLog(kLoadingComplete, 2, kLevelLoadsMs)) {
            ADD_FAILURE() << "not on level 1\n" << log();
            return Cell{};
        }
        if (levelSeed() != seed) {
            ADD_FAILURE() << "level 1 was built from seed " << levelSeed() << ", not " << seed;
            return Cell{};
        }
        return lastCell("HERO: Player: enters level 1");
    }

    // The seed of the level's last build (level 1's unless named); 0 when none is logged.
    std::uint32_t levelSeed(int level = 1) const {
        const std::string text = log();
        const std::regex line("LEVEL: level " + std::to_string(level) +
                              " is built from seed ([0-9]+)\\.");
        std::uint32_t seed = 0;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
            seed = static_cast<std::uint32_t>(std::stoul((*it)[1]));
        }
        return seed;
    }

    // How many points of the window's left strip, which the game menu's frame and labels leave
    // alone, are black; and how many there are.
    std::pair<int, int> blackInLeftStrip() const {
        WindowCapture shot(display->get(), window);
        int black = 0, all = 0;
        for (int y = 8; y < 592; y += 16) {
            for (int x = 8; x < 150; x += 16) {
                const datakit::Rgb c = shot.at(x, y);
                black += c[0] < 8 && c[1] < 8 && c[2] < 8;
                ++all;
            }
        }
        return {black, all};
    }
    bool waitForMenuShown(bool shown, int timeoutMs) const {
        std::pair<int, int> strip{0, 0};
        return waitUntil(
            [&] {
                strip = blackInLeftStrip();
                return shown ? strip.first == strip.second : strip.first < strip.second / 2;
            },
            timeoutMs,
            std::string("the game menu ") + (shown ? "to cover" : "to leave") + " the window",
            [&] {
                return std::to_string(strip.first) + " of the left strip's " +
                       std::to_string(strip.second) + " points showed black last";
            });
    }

    // ESC until the game menu opens: an ESC that closed a panel, the help or a town dialog
    // opened nothing, and the next one is pressed once the log says what it closed. Then the
    // menu covers the window.
    void openGameMenu() {
        const std::string opens = panelLine(kGameMenuPanel, true);
        bool opened = false;
        for (int tries = 0; tries < 3 && !opened; ++tries) {
            const int before = countOf(log(), opens), closed = countOf(log(), " closes.");
            key("Escape");
            waitUntil(
                [&] {
                    const std::string text = log();
                    return countOf(text, opens) > before || countOf(text, " closes.") > closed;
                },
                kScreenShowsMs, "ESC to open the game menu or to close what was open");
            opened = countOf(log(), opens) > before;
        }
        ASSERT_TRUE(opened) << "the game menu opens\n" << log();
        ASSERT_TRUE(waitForMenuShown(true, kScreenShowsMs)) << "the game menu covers the window";
    }

    // ESC, the game menu, EXIT GAME: the hero is saved and the program ends with 0.
    void exitThroughGameMenu() {
        ASSERT_TRUE(waitForHudShown(*display, window, kScreenShowsMs)) << "the level under the HUD";
        openGameMenu();
        if (HasFatalFailure()) return;
        // The menu takes the keys in turn: Up chooses EXIT GAME, Enter acts on it.
        key("Up");
        key("Return");
        EXPECT_EQ(waitExit(pid, 30000), 0) << errors();
        pid = -1;
        EXPECT_EQ(log().find("could not be saved"), std::string::npos) << log();
    }
};

}  // namespace e2e
