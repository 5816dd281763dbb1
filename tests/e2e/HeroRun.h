// A new warrior's run beyond the town: the way to the dungeon entrance and the walk down to the
// cathedral's first level.
#pragma once
#include <memory>
#include <vector>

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
            !waitForLog(kLoadingComplete, 2, 20000)) {
            ADD_FAILURE() << "not on level 1\n" << log();
            return Cell{};
        }
        return lastCell("HERO: Player: enters level 1");
    }
};

}  // namespace e2e
