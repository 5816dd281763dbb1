// A new warrior in the kit's town, driven through the window: waiting for log lines, the cells
// they name, clicks on cells as the view shows them around the hero, and the ways the hero
// clicks along the town's streets.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "HudPoints.h"
#include "MenuRun.h"
#include "common/ArchiveSet.h"
#include "render/KitLevelPlay.h"
#include "world/LevelTransitionTable.h"
#include "world/PathFinder.h"

namespace e2e {

// The log line of the healer standing in the town.
constexpr const char* kHealer = "TOWNER: DAZIZ THE HEALER stands";
// Cells between two clicks along a way: the next stays in view.
constexpr std::size_t kClickSteps = 6;

struct Cell {
    int x = -1, y = -1;
};

// The steps between two cells, a diagonal one counted as one: 1 for neighbours.
inline int cellsApart(Cell a, Cell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

class TownRun : public MenuRun {
  protected:
    // From the start through NEW HERO, the class and a name into the town.
    void newHeroIntoTown(int heroClass) {
        toHeroList();
        if (HasFatalFailure()) return;
        newHero("kai", heroClass);
        ASSERT_TRUE(waitForLog(kLoadingComplete, 1, kLevelLoadsMs)) << "no town\n"
                                                                    << log() << errors();
    }
    void newWarriorIntoTown() { newHeroIntoTown(0); }

    // A new warrior in the town, the help that greets him closed: the cell he arrived on,
    // {-1, -1} (and a failure) when he did not arrive.
    Cell arriveInTown() {
        newWarriorIntoTown();
        if (HasFatalFailure()) return {};
        const Cell arrival = lastCell("HERO: Player: enters level 0");
        EXPECT_GE(arrival.x, 0) << log();
        endGreetingHelp();
        return arrival;
    }

    // The help greets a new hero once the town shows under the HUD (an Escape before that is
    // lost): Escape ends it. Keys and clicks after it reach the game after it.
    void endGreetingHelp() {
        ASSERT_TRUE(waitForHudShown(*display, window, kScreenShowsMs)) << "the town under the HUD\n"
                                                                       << log();
        ASSERT_TRUE(waitForLog("PANEL: the help opens.", 1, kScreenShowsMs)) << log();
        const int closed = countOf(log(), "PANEL: the help closes.");
        key("Escape");
        ASSERT_TRUE(waitForLog("PANEL: the help closes.", closed + 1, kScreenShowsMs)) << log();
    }

    // Waits until the hero stands after the last line `entered` (the first step off the stairs
    // or portal he arrived on ends there): the cell he stands on, or the last cell logged when
    // he takes no step within timeoutMs.
    Cell standingAfter(const std::string& entered, int timeoutMs = kScreenShowsMs) {
        const auto stood = [&] {
            const std::string text = log();
            const auto at = text.rfind(entered);
            return at != std::string::npos &&
                   text.find("HERO: Player: stands", at) != std::string::npos;
        };
        if (!waitUntil(stood, timeoutMs, "the hero to stand after \"" + entered + "\""))
            return lastCell(entered);
        return lastCell("HERO: Player: stands");
    }

    // Waits until the line stands `count` times in the log; false when the program ended or
    // time ran out first.
    bool waitForLog(const std::string& text, int count, int timeoutMs) const {
        bool ended = false;
        auto seen = [&] {
            const std::string now = log();
            return "seen " + std::to_string(countOf(now, text)) + " times" +
                   (ended ? ", until the program ended" : "") + "; the log's last lines:\n" +
                   lastLines(now);
        };
        const auto there = [&] { return countOf(log(), text) >= count; };
        const bool done = waitUntil(
            [&] {
                ended = !running(pid);
                return there() || ended;
            },
            timeoutMs, "\"" + text + "\" " + std::to_string(count) + " times in the log", seen);
        if (done && !there()) {
            noteTimedOut("the program ended before \"" + text + "\" stood " +
                         std::to_string(count) + " times in the log; " + seen());
            return false;
        }
        return done;
    }

    // Presses the key and waits until the log says `line` once more than before it (a panel
    // that opens or closes, "PANEL: panel 3 opens."): false after timeoutMs.
    bool pressFor(const std::string& name, const std::string& line,
                  int timeoutMs = kScreenShowsMs) {
        const int before = countOf(log(), line);
        key(name);
        return waitForLog(line, before + 1, timeoutMs);
    }
    // The log's line of a docked panel that opens or closes (PanelId).
    static std::string panelLine(int id, bool opens) {
        return "PANEL: panel " + std::to_string(id) + (opens ? " opens." : " closes.");
    }

    // Enter, the command typed in lower case (a key every typingMs), Enter; the log's line that
    // starts with `shown` after the ones there were, or "" when none comes. The first Enter
    // opens the line, the letters go to it and the last Enter sends it, in the order typed.
    std::string command(const std::string& typed, const std::string& shown, int typingMs = 120) {
        const int before = countOf(log(), shown);
        key("Return");
        run("xdotool type --delay " + std::to_string(typingMs) + " '" + typed + "'");
        key("Return");
        if (!waitForLog(shown, before + 1, 5000)) return "";
        const std::string text = log();
        const auto at = text.rfind(shown);
        return text.substr(at, text.find('\n', at) - at);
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

    // Where a cell's centre (moved by lift canvas pixels up) shows in the window while the
    // hero stands on `hero`: the view keeps the hero 64 canvas pixels above its centre, and
    // the canvas is 600 pixels high.
    void windowPoint(Cell hero, Cell target, int lift, int& x, int& y) const {
        int width = 0, height = 0;
        display->size(window, width, height);
        const double scale = height / 600.0;
        const int dx = 32 * ((target.y - hero.y) - (target.x - hero.x));
        const int dy = 16 * ((target.x - hero.x) + (target.y - hero.y)) - 64 - lift;
        x = int(width / 2 + dx * scale);
        y = int(height / 2 + dy * scale);
    }
    // A click of the button at a window point; button 0 only moves the pointer there.
    void pressWindow(int x, int y, int button = 1) {
        const std::string click = button > 0 ? " click " + std::to_string(button) : "";
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + click);
    }
    // A cell that shows outside the window (the hero is not where the run thinks, or the
    // target lies out of view) gets no click: xdotool refuses such a point.
    void clickCell(Cell hero, Cell target, int lift = 0) {
        int x = 0, y = 0;
        windowPoint(hero, target, lift, x, y);
        int width = 0, height = 0;
        display->size(window, width, height);
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) + " " +
            std::to_string(y) + " click 1");
    }

    // The kit's town level, read from the run's archives; null when it cannot be built.
    std::unique_ptr<Level> kitTown(std::unique_ptr<LevelMap>& map) const {
        ArchiveSet::instance().closeAll();
        if (!ArchiveSet::instance().openAll(
                {dir.path() + "/Data/game_data/data.mpq", dir.path() + "/zarvdat.mpq"}))
            return nullptr;
        map = rendertest::kitTownMap();
        std::unique_ptr<Level> town = map ? rendertest::levelFromMap(*map, 0) : nullptr;
        ArchiveSet::instance().closeAll();
        return town;
    }

    // The cells a hero clicks along the kit town's streets from a cell to another, each in
    // view of the one before, the target last; empty when the way is not found.
    std::vector<Cell> wayTo(Cell from, TilePoint target) const {
        std::unique_ptr<LevelMap> map;
        std::unique_ptr<Level> town = kitTown(map);
        if (!town) return {};
        return wayOn(town->grid(), from, target);
    }
    // The same over any level's grid, within range cells of the start.
    static std::vector<Cell> wayOn(TileGrid& grid, Cell from, TilePoint target, int range = 80) {
        PathFinder finder(grid);
        WalkPath way;
        const TilePoint start{std::uint16_t(from.x), std::uint16_t(from.y)};
        if (!finder.findPath(start, target, way, range, 1)) return {};
        std::vector<Cell> clicks;
        for (std::size_t i = kClickSteps; i < way.size(); i += kClickSteps) {
            clicks.push_back({way[i - 1].cellX, way[i - 1].cellY});
        }
        clicks.push_back({target.x, target.y});
        return clicks;
    }

    // Clicks along a way but its last cell, waiting for the hero to stand after each: the
    // cell he stands on at the end, {-1, -1} (and a failure) when a step is not walked.
    Cell walkAlong(Cell from, const std::vector<Cell>& way) {
        Cell at = from;
        for (std::size_t i = 0; i + 1 < way.size(); ++i) {
            const int stands = countOf(log(), "HERO: Player: stands");
            clickCell(at, way[i]);
            if (!waitForLog("HERO: Player: stands", stands + 1, 15000)) {
                ADD_FAILURE() << "no walk to " << way[i].x << "," << way[i].y << "\n" << log();
                return {};
            }
            at = lastCell("HERO: Player: stands");
        }
        return at;
    }
    // A cell beside a thing standing on a cell of the town (an object, a chest) that a way
    // reaches from a cell, the way to it in `way`; {-1, -1} when none does. The cells below it
    // on the screen come first, where its picture does not reach; for a thing to be clicked,
    // those beside it on the screen, and never the one right below it, where the thing shows
    // within the hero's own figure.
    Cell besideCell(Cell from, Cell thing, std::vector<Cell>& way, bool toClick = false) const {
        const Cell below[] = {{1, 1}, {0, 1}, {1, 0}, {-1, 1}, {1, -1}, {-1, 0}, {0, -1}, {-1, -1}};
        const Cell clickable[] = {{1, -1}, {-1, 1}, {0, 1}, {1, 0}, {-1, 0}, {0, -1}, {-1, -1}};
        const std::vector<Cell> around =
            toClick ? std::vector<Cell>(std::begin(clickable), std::end(clickable))
                    : std::vector<Cell>(std::begin(below), std::end(below));
        for (Cell d : around) {
            const Cell c{thing.x + d.x, thing.y + d.y};
            way = wayTo(from, {std::uint16_t(c.x), std::uint16_t(c.y)});
            if (!way.empty()) return c;
        }
        return Cell{};
    }
    // Walks the hero from a cell to stand beside the thing on a cell of the town (where a click
    // reaches it, with toClick): the cell he stands on, {-1, -1} (and a failure) when he does
    // not get there.
    Cell walkBeside(Cell from, Cell thing, bool toClick = false) {
        std::vector<Cell> way;
        const Cell beside = besideCell(from, thing, way, toClick);
        if (beside.x < 0) {
            ADD_FAILURE() << "no way beside " << thing.x << "," << thing.y << " in the kit's town";
            return {};
        }
        Cell at = walkAlong(from, way);
        if (at.x < 0) return {};
        const int stands = countOf(log(), "HERO: Player: stands");
        clickCell(at, beside);
        if (!waitForLog("HERO: Player: stands", stands + 1, 15000)) {
            ADD_FAILURE() << "no walk to " << beside.x << "," << beside.y << "\n" << log();
            return {};
        }
        at = lastCell("HERO: Player: stands");
        if (cellsApart(at, thing) > 1) {
            ADD_FAILURE() << "the hero stands at " << at.x << "," << at.y << ", not beside "
                          << thing.x << "," << thing.y;
            return {};
        }
        return at;
    }

    // Walks the hero towards a town person's cell, stopping short of the person.
    Cell walkTowards(Cell from, Cell person) {
        const std::vector<Cell> way =
            wayTo(from, {std::uint16_t(person.x), std::uint16_t(person.y)});
        if (way.empty()) {
            ADD_FAILURE() << "no way to " << person.x << "," << person.y;
            return {};
        }
        return walkAlong(from, way);
    }
};

}  // namespace e2e
