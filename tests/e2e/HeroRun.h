// A new warrior run on the data kit: its way into the town, clicks on cells around it, the
// log's read-backs of where it stands, and its walk down to the cathedral's first level.
#pragma once
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "MenuRun.h"
#include "app/base/ArchiveSet.h"
#include "mkdata/KitLevels.h"
#include "render/KitLevelPlay.h"
#include "world/LevelTransitionTable.h"
#include "world/PathFinder.h"

namespace e2e {

const char* const kHeroFile = "Data/player_save/save0.chr";
// A line of its own (an unloading ends with "UNLOADING COMPLETE").
const char* const kLoadingComplete = "\nLOADING COMPLETE";
// Cells between two clicks along a way: the next stays in view.
constexpr std::size_t kClickSteps = 6;

struct Cell {
    int x = -1, y = -1;
};

class HeroRun : public MenuRun {
  protected:
    // From the start through NEW HERO, WARRIOR and a name into the town.
    void newWarriorIntoTown() {
        toHeroList();
        if (HasFatalFailure()) return;
        newWarrior("kai");
        ASSERT_TRUE(waitForLog(kLoadingComplete, 1, 20000)) << "no town\n" << log() << errors();
    }

    bool waitForLog(const std::string& text, int count, int timeoutMs) const {
        for (Clock clock; clock.ms() < timeoutMs; pause(50)) {
            if (countOf(log(), text) >= count) return true;
            if (!running(pid)) return false;
        }
        return false;
    }

    // The cell of the last log line "<what> at x,y."; {-1, -1} when there is none.
    Cell lastCell(const std::string& what) const {
        const std::string text = log();
        const std::regex line(what + " at ([0-9]+),([0-9]+)\\.");
        Cell cell;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
            cell.x = std::stoi((*it)[1]);
            cell.y = std::stoi((*it)[2]);
        }
        return cell;
    }

    // Where a cell's centre shows in the window while the hero stands on `hero`: the view
    // keeps the hero 64 canvas pixels above its centre, and the canvas is 600 pixels high.
    void clickCell(Cell hero, Cell target) {
        int width = 0, height = 0;
        display->size(window, width, height);
        const double scale = height / 600.0;
        const int dx = 32 * ((target.y - hero.y) - (target.x - hero.x));
        const int dy = 16 * ((target.x - hero.x) + (target.y - hero.y)) - 64;
        const int x = int(width / 2 + dx * scale);
        const int y = int(height / 2 + dy * scale);
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 1");
    }

    // The window's colours on a grid of points over the view above the panels.
    std::vector<datakit::Rgb> samples() const {
        WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int y = 8; y < 440; y += 12)
            for (int x = 8; x < 800; x += 12) colours.push_back(shot.at(x, y));
        return colours;
    }

    void closeAndExpectZero() {
        display->close(window);
        EXPECT_EQ(waitExit(pid, 20000), 0) << errors();
        pid = -1;
    }

    // How many points of the hero's frame at the view's centre (its feet 64 pixels above the
    // middle) show something else than the town's ground.
    int heroPointsAtCentre() const {
        const datakit::TownTileColours ground = datakit::townTileColours();
        WindowCapture shot(display->get(), window);
        int seen = 0;
        for (int y = 300 - 64 - 80; y < 300 - 64 + 16; y += 2) {
            for (int x = 400 - 48; x < 400 + 48; x += 2) {
                const datakit::Rgb c = shot.at(x, y);
                seen += !nearFaded(c, ground.grass) && !nearFaded(c, ground.street);
            }
        }
        return seen;
    }

    // The cells a hero clicks along the kit town's streets from a cell to the dungeon entrance,
    // each in view of the one before, the entrance last; empty when the way is not found.
    std::vector<Cell> wayToTheEntrance(Cell from) const {
        ArchiveSet::instance().closeAll();
        if (!ArchiveSet::instance().openAll(
                {dir.path() + "/Data/game_data/data.mpq", dir.path() + "/zarvdat.mpq"}))
            return {};
        std::unique_ptr<LevelMap> map = rendertest::kitTownMap();
        std::unique_ptr<Level> town = map ? rendertest::levelFromMap(*map, 0) : nullptr;
        ArchiveSet::instance().closeAll();
        if (!town) return {};
        TilePoint entrance;
        for (const LevelTransition& t : map->transitions()) {
            if (t.record->targetLevel == 1 && t.enabled) entrance = {t.x, t.y};
        }
        PathFinder finder(town->grid());
        WalkPath way;
        const TilePoint start{std::uint16_t(from.x), std::uint16_t(from.y)};
        if (!finder.findPath(start, entrance, way, 80, 1)) return {};
        std::vector<Cell> clicks;
        for (std::size_t i = kClickSteps; i < way.size(); i += kClickSteps) {
            clicks.push_back({way[i - 1].cellX, way[i - 1].cellY});
        }
        clicks.push_back({entrance.x, entrance.y});
        return clicks;
    }

    bool fileThere(const char* name) const { return std::filesystem::exists(dir.file(name)); }

    // Clicks along the streets to the dungeon entrance and onto it: the hero arrives on level
    // 1's up stairs, which are answered. {-1, -1} after a failure (already reported).
    Cell walkDownToLevelOne(Cell from, std::vector<Cell>& way) {
        way = wayToTheEntrance(from);
        EXPECT_FALSE(way.empty()) << "no way to the entrance in the kit's town";
        if (way.empty()) return Cell{};
        Cell at = from;
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const int stands = countOf(log(), "HERO: Player: stands");
            clickCell(at, way[i]);
            if (!waitForLog("HERO: Player: stands", stands + 1, 15000)) {
                ADD_FAILURE() << "no walk to " << way[i].x << "," << way[i].y << "\n" << log();
                return Cell{};
            }
            at = lastCell("HERO: Player: stands");
            pause(200);
        }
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
