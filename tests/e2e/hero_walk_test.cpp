// The real program on the data kit: a new warrior stands in the town at the centre of the view,
// walks where the window is clicked (the view scrolls with it), takes the dungeon entrance down
// to level 1, arrives at its up stairs, takes them back up to the town, and is saved when the
// window closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "MenuRun.h"
#include "app/GameManager.h"
#include "app/base/ArchiveSet.h"
#include "mkdata/KitLevels.h"
#include "render/KitLevelPlay.h"
#include "world/LevelTransitionTable.h"
#include "world/PathFinder.h"

namespace {

using e2e::kMenuPoints;

const char* const kHeroFile = "Data/player_save/save0.chr";
// A line of its own (an unloading ends with "UNLOADING COMPLETE").
const char* const kLoadingComplete = "\nLOADING COMPLETE";
// Cells between two clicks along a way: the next stays in view.
constexpr std::size_t kClickSteps = 6;

struct Cell {
    int x = -1, y = -1;
};

class HeroWalkRunTest : public e2e::MenuRun {
  protected:
    // From the start through NEW HERO, WARRIOR and a name into the town.
    void newWarriorIntoTown() {
        toHeroList();
        if (HasFatalFailure()) return;
        newWarrior("kai");
        ASSERT_TRUE(waitForLog(kLoadingComplete, 1, 20000)) << "no town\n" << log() << errors();
    }

    bool waitForLog(const std::string& text, int count, int timeoutMs) const {
        for (e2e::Clock clock; clock.ms() < timeoutMs; e2e::pause(50)) {
            if (e2e::countOf(log(), text) >= count) return true;
            if (!e2e::running(pid)) return false;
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
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) +
            " " + std::to_string(y) + " click 1");
    }

    // The window's colours on a grid of points over the view above the panels.
    std::vector<datakit::Rgb> samples() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        for (int y = 8; y < 440; y += 12)
            for (int x = 8; x < 800; x += 12) colours.push_back(shot.at(x, y));
        return colours;
    }

    void closeAndExpectZero() {
        display->close(window);
        EXPECT_EQ(e2e::waitExit(pid, 20000), 0) << errors();
        pid = -1;
    }

    // How many points of the hero's frame at the view's centre (its feet 64 pixels above the
    // middle) show something else than the town's ground.
    int heroPointsAtCentre() const {
        const datakit::TownTileColours ground = datakit::townTileColours();
        e2e::WindowCapture shot(display->get(), window);
        int seen = 0;
        for (int y = 300 - 64 - 80; y < 300 - 64 + 16; y += 2) {
            for (int x = 400 - 48; x < 400 + 48; x += 2) {
                const datakit::Rgb c = shot.at(x, y);
                seen += !e2e::nearFaded(c, ground.grass) && !e2e::nearFaded(c, ground.street);
            }
        }
        return seen;
    }

    // The cells a hero clicks along the kit town's streets from a cell to the dungeon entrance,
    // each in view of the one before, the entrance last; empty when the way is not found.
    std::vector<Cell> wayToTheEntrance(Cell from) const {
        ArchiveSet::instance().closeAll();
        if (!ArchiveSet::instance().openAll({dir.path() + "/Data/game_data/data.mpq",
                                             dir.path() + "/zarvdat.mpq"}))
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

    bool fileThere(const char* name) const {
        return std::filesystem::exists(dir.file(name));
    }
};

TEST_F(HeroWalkRunTest, ANewWarriorWalksTheTownTakesTheStairsDownAndUpAndIsSaved) {
    newWarriorIntoTown();
    const Cell arrival = lastCell("HERO: Player: enters level 0");
    ASSERT_GE(arrival.x, 0) << log();
    e2e::pause(500);
    key("Escape");  // a new hero's help ends
    e2e::pause(500);
    EXPECT_GT(heroPointsAtCentre(), 50) << "the hero stands drawn at the centre of the view";

    // A click three cells away: the hero walks there and the view scrolls with it.
    const std::vector<datakit::Rgb> before = samples();
    const Cell target{arrival.x + 3, arrival.y};
    clickCell(arrival, target);
    ASSERT_TRUE(waitForLog("HERO: Player: stands", 1, 10000)) << log();
    const Cell stood = lastCell("HERO: Player: stands");
    EXPECT_EQ(stood.x, target.x);
    EXPECT_EQ(stood.y, target.y);
    e2e::pause(300);
    const std::vector<datakit::Rgb> after = samples();
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) moved += e2e::nearColour(before[i], after[i]) ? 0 : 1;
    EXPECT_GT(moved, int(before.size()) / 10) << "the view follows the hero";

    // Along the street to the dungeon entrance, a click at a time; the last one on the
    // entrance itself takes the hero down to level 1, onto its up stairs.
    const std::vector<Cell> way = wayToTheEntrance(stood);
    ASSERT_FALSE(way.empty()) << "no way to the entrance in the kit's town";
    Cell at = stood;
    for (std::size_t i = 0; i + 1 < way.size(); ++i) {
        const int stands = e2e::countOf(log(), "HERO: Player: stands");
        clickCell(at, way[i]);
        ASSERT_TRUE(waitForLog("HERO: Player: stands", stands + 1, 15000))
            << "no walk to " << way[i].x << "," << way[i].y << "\n" << log();
        at = lastCell("HERO: Player: stands");
        e2e::pause(200);
    }
    clickCell(at, way.back());
    ASSERT_TRUE(waitForLog("HERO: Player: enters level 1", 1, 20000)) << log();
    ASSERT_TRUE(waitForLog(kLoadingComplete, 2, 20000)) << log();
    EXPECT_THAT(log(), ::testing::HasSubstr("LOADING OF 1 LEVEL STARTED"));
    EXPECT_THAT(log(), ::testing::HasSubstr("HERO: Player: leaves level 0 at " +
                                            std::to_string(way.back().x) + "," +
                                            std::to_string(way.back().y) + "."));
    const Cell upStairs = lastCell("HERO: Player: enters level 1");
    // It may step off the stairs as it arrives; then it takes them back up to the town.
    const int stands = e2e::countOf(log(), "HERO: Player: stands");
    e2e::pause(1500);
    const Cell here =
        e2e::countOf(log(), "HERO: Player: stands") > stands ? lastCell("HERO: Player: stands") : upStairs;
    clickCell(here, upStairs);
    ASSERT_TRUE(waitForLog("HERO: Player: enters level 0", 2, 20000)) << log();
    ASSERT_TRUE(waitForLog(kLoadingComplete, 3, 20000)) << log();
    const Cell backInTown = lastCell("HERO: Player: enters level 0");
    EXPECT_EQ(backInTown.x, way.back().x) << "back at the dungeon entrance";
    EXPECT_EQ(backInTown.y, way.back().y);
    e2e::pause(1000);

    // Closing the window leaves the game: the hero is saved where it stands.
    const Cell last = lastCell("HERO: Player: stands");
    closeAndExpectZero();
    const std::string text = log();
    EXPECT_THAT(text, ::testing::HasSubstr("HERO: Player: leaves level 0 at " +
                                           std::to_string(last.x) + "," + std::to_string(last.y) +
                                           "."));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("could not be saved")));
    EXPECT_TRUE(fileThere(kHeroFile));
}

}  // namespace
