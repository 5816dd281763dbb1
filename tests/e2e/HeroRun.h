// A new warrior's run beyond the town: the way to the dungeon entrance and the walk down to the
// cathedral's first level.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "HudPoints.h"
#include "TownRun.h"
#include "mkdata/KitLevels.h"

namespace e2e {

class HeroRun : public TownRun {
  protected:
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
    // on at level 1, or {-1, -1} after a failure (already reported).
    Cell walkDownToLevelOne(Cell from) {
        const std::vector<Cell> way = wayToTheEntrance(from);
        EXPECT_FALSE(way.empty()) << "no way to the entrance in the kit's town";
        if (way.empty()) return Cell{};
        const Cell at = walkAlong(from, way);
        if (at.x < 0) return Cell{};
        clickCell(at, way.back());
        if (!waitForLog("HERO: Player: enters level 1", 1, 20000) ||
            !waitForLog(kLoadingComplete, 2, kLevelLoadsMs)) {
            ADD_FAILURE() << "not on level 1\n" << log();
            return Cell{};
        }
        return lastCell("HERO: Player: enters level 1");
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
        for (Clock clock; clock.ms() < timeoutMs; pause(50)) {
            strip = blackInLeftStrip();
            if (shown ? strip.first == strip.second : strip.first < strip.second / 2) return true;
        }
        noteTimedOut("waited " + std::to_string(timeoutMs) + " ms for the game menu " +
                     (shown ? "to cover" : "to leave") + " the window; " +
                     std::to_string(strip.first) + " of the left strip's " +
                     std::to_string(strip.second) + " points showed black last");
        return false;
    }

    // ESC, the game menu, EXIT GAME: the hero is saved and the program ends with 0. ESC is
    // pressed once the level shows, and again while the menu does not show: an ESC that closed
    // a panel or the help opened nothing.
    void exitThroughGameMenu() {
        ASSERT_TRUE(waitForHudShown(*display, window, kScreenShowsMs)) << "the level under the HUD";
        bool shown = false;
        for (int tries = 0; tries < 3 && !shown; ++tries) {
            key("Escape");
            shown = waitForMenuShown(true, kScreenShowsMs);
        }
        ASSERT_TRUE(shown) << "the game menu covers the window";
        pause(300);
        key("Up");  // EXIT GAME
        pause(200);
        key("Return");
        EXPECT_EQ(waitExit(pid, 30000), 0) << errors();
        pid = -1;
        EXPECT_EQ(log().find("could not be saved"), std::string::npos) << log();
    }
};

}  // namespace e2e
