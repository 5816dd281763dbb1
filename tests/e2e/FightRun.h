// A new hero's first fight: down to the cathedral's first level and up to its monsters.
//
// How a test uses it (every step reports its own failures; a failed step returns a Cell of
// {-1, -1} or false):
//     class MyTest : public e2e::FightRun {};
//     TEST_F(MyTest, ...) {
//         const e2e::Cell hero = heroOnLevelOne(e2e::kWarrior);  // or kRogue, kSorceror
//         const e2e::Foe foe = meetMonster(hero);   // the first monster that strikes the hero
//         ASSERT_FALSE(foe.name.empty());
//         killMonster(foe);                         // clicks on it until it dies
//     }
// What the run log tells about the level (lines the program writes):
//     "LEVEL: level 1 is built from seed N."  -> levelSeed()
//     "MONSTER: <name> stands at x,y."   a monster placed on the level  -> monstersPlaced()
//     "MONSTER: <name> strikes at x,y."  a monster's blow at a fighter beside it
//     "MONSTER: <name> dies at x,y."
//     "HERO: Player: stands|attacks|strikes at x,y."   -> heroCell()
// The way to a monster is found on level 1 rebuilt here from its logged seed by the program's
// own generator on the kit (kitLevelOne), and clicked along in steps that stay in view; a door
// on the way is clicked open first. Level 1 is built from the seeds the run gives (the run sets
// choosesTime; kZombiePackSeeds takes the level's chance out): when no monster is within reach
// of the arrival, heroOnLevelOne starts a new game on the next seed.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HeroRun.h"
#include "SavedHeroRun.h"
#include "common/ArchiveSet.h"
#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "common/SaveLayout.h"
#include "dungeon/DungeonGenerator.h"
#include "hero/CharacterRecord.h"
#include "hero/CharacterStats.h"
#include "render/KitLevelPlay.h"
#include "world/LevelMap.h"
#include "world/PathFinder.h"

namespace e2e {

// The classes as the hero selection lists them.
constexpr int kWarrior = 0;
constexpr int kRogue = 1;
constexpr int kSorceror = 2;

// Where a monster stood when the log last named it.
struct Foe {
    std::string name;
    Cell cell;
};

// Canvas pixels above its cell's centre where a click lands on a standing monster's figure.
constexpr int kMonsterLift = 16;
// The kinds of a level map's spawn records read here, and the object type of a door.
constexpr int kObjectSpawn = 4;
constexpr int kMonsterSpawn = 7;
constexpr int kDoorObject = 34;

class FightRun : public SavedHeroRun {
  protected:
    // A new hero of the class (kWarrior, kRogue, kSorceror) named "kai" from the start through
    // the town, its help closed, onto level 1 built from the first of `seeds`: the cell it
    // stands on there; {-1, -1} after a failure (already reported).
    // A level with no way from the arrival to any monster is left: the hero is made again, in
    // a new game, on each further seed in turn (see madeUntilMonstersNear).
    // A key press lost on the way through the hero list makes another class: the hero is made
    // again then too, at most twice in all.
    Cell heroOnLevelOne(int heroClass, const std::vector<std::uint32_t>& seeds) {
        return madeUntilMonstersNear(
            heroClass, [&](std::uint32_t seed) { return newHeroOnLevelOne(heroClass, seed); },
            seeds);
    }

    // A new hero of the class saved once, its vitality raised to `vitality` in its character
    // file and its life filled to what that gives (and the file changed further by `alsoEdit`,
    // when given), then walked from the town onto level 1 of `seeds` as heroOnLevelOne walks a
    // new one.
    Cell sturdyHeroOnLevelOne(int heroClass, std::int32_t vitality,
                              const std::function<void(ByteBuffer&)>& alsoEdit,
                              const std::vector<std::uint32_t>& seeds) {
        return madeUntilMonstersNear(heroClass, [&](std::uint32_t seed) {
            bool otherClass = false;
            savedHeroChanged(heroClass, [&](ByteBuffer& file) {
                file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
                CharacterRecord record = CharacterRecord::read(file);
                otherClass = record.heroClass != heroClass;
                if (otherClass) return true;  // made again
                record.vitality = vitality;
                file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
                record.write(file);
                CharacterStats stats;
                stats.loadRecord(file);
                record.life = static_cast<std::int32_t>(stats.maxLife());
                file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
                record.write(file);
                if (alsoEdit) alsoEdit(file);
                return true;
            });
            if (HasFatalFailure() || otherClass) return Cell{};
            return fromTheTownToLevelOne(seed);
        }, seeds);
    }

    // The hero that entered the town walked from its arrival onto level 1, which the program
    // builds from `seed` (the run sets choosesTime): the cell it stands on there; {-1, -1} after
    // a failure (already reported).
    Cell fromTheTownToLevelOne(std::uint32_t seed) {
        const Cell arrival = lastCell("HERO: Player: enters level 0");
        if (arrival.x < 0) {
            ADD_FAILURE() << "no arrival in town\n" << log();
            return Cell{};
        }
        if (walkDownToLevelOne(arrival, seed).x < 0) return Cell{};
        standingAfter("HERO: Player: enters level 1", 5000);  // its first step off the stairs
        return heroCell();
    }

    // The hero `make` brings onto level 1 built from the seed it is given, made again in a new
    // game when the level has no way from its arrival to a monster or the hero list made
    // another class (twice). The first of `seeds` is tried first and each further one is the
    // next game's; the last one's level is played whatever it holds.
    Cell madeUntilMonstersNear(int heroClass, const std::function<Cell(std::uint32_t)>& make,
                               const std::vector<std::uint32_t>& seeds) {
        if (seeds.empty()) {
            ADD_FAILURE() << "no seed for level 1: a run gives the seeds of the levels it enters";
            return Cell{};
        }
        const std::size_t levels = seeds.size();
        std::size_t level = 0;
        for (int attempt = 0;; ++attempt) {
            const Cell hero = make(seeds[level]);
            if (HasFatalFailure()) return Cell{};
            const int made = savedClass();
            const bool otherClass = made >= 0 && made != heroClass;
            if (otherClass && attempt == 2) {
                ADD_FAILURE() << "the hero list made class " << made << ", not " << heroClass;
                return Cell{};
            }
            if (!otherClass && (hero.x < 0 || level + 1 >= levels || monsterWithinReach(hero)))
                return hero;
            if (otherClass) {
                std::cout << "the hero list made class " << made << ": a new game\n";
            } else {
                std::cout << "no monster within reach on level 1 of seed " << levelSeed()
                          << ": a new game\n";
                ++level;
            }
            closeForANewGame(false);
        }
    }

    // Closes the program for a new game and clears its log; the saved heroes go too unless
    // `keepHeroes`. The next game builds its levels anew, from the seeds the run gives then.
    void closeForANewGame(bool keepHeroes) {
        display->close(window);
        waitExit(pid, 20000);
        pid = -1;
        std::error_code ignored;
        if (!keepHeroes) std::filesystem::remove_all(dir.file("Data/player_save"), ignored);
        std::filesystem::remove(dir.file("log.txt"), ignored);
    }

    // The map of level 1 as the program builds it from the seed on levelDifficulty, with the
    // run's kit open for the build and for whileOpen; null when it cannot be built.
    std::unique_ptr<LevelMap> levelOneMap(std::uint32_t seed,
                                          const std::function<void(LevelMap&)>& whileOpen = {}) {
        ArchiveSet::instance().closeAll();
        if (!ArchiveSet::instance().openAll(
                {dir.path() + "/Data/game_data/data.mpq", dir.path() + "/zarvdat.mpq"}))
            return nullptr;
        crt::srand(seed);
        std::unique_ptr<LevelMap> map = DungeonGenerator::buildRandomLevel(1, levelDifficulty);
        if (map && whileOpen) whileOpen(*map);
        ArchiveSet::instance().closeAll();
        return map;
    }

    // The spawn records and the trap list of level 1 as the program built it from the seed,
    // on levelDifficulty; false when it cannot be built.
    bool levelOneRecords(std::uint32_t seed, std::vector<SpawnRecord>& spawns,
                         std::vector<LayoutObjectRecord>& traps) {
        const std::unique_ptr<LevelMap> map = levelOneMap(seed);
        if (!map) return false;
        spawns = map->spawnRecords();
        if (const std::vector<LayoutObjectRecord>* extra = map->extraRecords()) traps = *extra;
        return true;
    }

    // The hero's record in save slot 0 (saved as it first enters the town); false while there
    // is no readable save.
    bool readSavedRecord(CharacterRecord& record) const {
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        if (!file.loadFile(dir.file("Data/player_save/save0.chr"))) return false;
        file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
        record = CharacterRecord::read(file);
        return true;
    }
    // The class of the saved hero; -1 while there is no readable save.
    int savedClass() const {
        CharacterRecord record;
        return readSavedRecord(record) ? record.heroClass : -1;
    }

    // Whether a way leads from the cell to a monster placed on level 1.
    bool monsterWithinReach(Cell from) {
        std::unique_ptr<Level> level = kitLevelOne(levelSeed());
        if (!level) return false;
        PathFinder finder(level->grid());
        for (const Foe& foe : monstersPlaced())
            if (!wayOn(*level, finder, from, foe.cell).empty()) return true;
        return false;
    }

    // A new hero of the class from the start through the town onto level 1, which is built
    // from `seed` (see fromTheTownToLevelOne).
    Cell newHeroOnLevelOne(int heroClass, std::uint32_t seed) {
        toHeroList();
        if (HasFatalFailure()) return Cell{};
        newHero("kai", heroClass);
        if (!waitForLog(kLoadingComplete, 1, kLevelLoadsMs)) {
            ADD_FAILURE() << "no town\n" << log() << errors();
            return Cell{};
        }
        const Cell arrival = lastCell("HERO: Player: enters level 0");
        if (arrival.x < 0) {
            ADD_FAILURE() << "no arrival in town\n" << log();
            return Cell{};
        }
        const int made = savedClass();
        if (made >= 0 && made != heroClass) return Cell{};  // the hero list made another class
        endGreetingHelp();
        if (HasFatalFailure()) return Cell{};
        return fromTheTownToLevelOne(seed);
    }

    bool heroDied() const { return log().find("HERO: Player: dies") != std::string::npos; }

    // The hero's cell by the last log line that names one.
    Cell heroCell() const {
        const std::string text = log();
        const std::regex line(
            "HERO: Player: [a-z ]*?(?:enters level [0-9]+ )?at ([0-9]+),([0-9]+)\\.");
        Cell cell;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
            cell = {std::stoi((*it)[1]), std::stoi((*it)[2])};
        }
        return cell;
    }

    // The log from the line of level 1's last building on (all of it before any).
    std::string logSinceLevelOne() const {
        std::string text = log();
        const auto built = text.rfind("LEVEL: level 1 is built");
        return built == std::string::npos ? text : text.substr(built);
    }

    // The monsters logged with `what` ("stands", "strikes", "dies") since level 1 was last
    // built, in the order of their lines.
    std::vector<Foe> monsterLines(const std::string& what) const {
        const std::string text = logSinceLevelOne();
        const std::regex line("MONSTER: ([^\\n]*) " + what + " at ([0-9]+),([0-9]+)\\.");
        std::vector<Foe> foes;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
            foes.push_back({(*it)[1], {std::stoi((*it)[2]), std::stoi((*it)[3])}});
        }
        return foes;
    }
    std::vector<Foe> monstersPlaced() const { return monsterLines("stands"); }
    // How many strikes of monsters the log holds, counted from the start, not from level 1's
    // build: read without parsing the lines, for the polls of a wait, whose question is whether
    // a strike came.
    int strikesLogged() const {
        const std::string text = log();
        return countOf(text, " strikes at ") - countOf(text, "HERO: Player: strikes at ");
    }

    // The monsters placed that the log has not seen die: each death takes off the placed one
    // of its name that stood nearest the cell it died on.
    std::vector<Foe> monstersAlive() const {
        std::vector<Foe> alive = monstersPlaced();
        for (const Foe& dead : monsterLines("dies")) {
            auto nearest = alive.end();
            int best = 0;
            for (auto it = alive.begin(); it != alive.end(); ++it) {
                if (it->name != dead.name) continue;
                const int d = cellsApart(it->cell, dead.cell);
                if (nearest == alive.end() || d < best) {
                    nearest = it;
                    best = d;
                }
            }
            if (nearest != alive.end()) alive.erase(nearest);
        }
        return alive;
    }
    // Those of monstersAlive placed as leaders (the unique monsters, whose loot is the
    // richest), by the spawn records of the last kitLevelOne.
    std::vector<Foe> leadersAlive() const {
        std::vector<Foe> leaders;
        for (const Foe& foe : monstersAlive())
            if (leaderCells.count({foe.cell.x, foe.cell.y})) leaders.push_back(foe);
        return leaders;
    }

    // Level 1 as the program built it from the seed on levelDifficulty, on the run's kit; null
    // when it cannot be built. Only its map: no monsters, objects or items.
    // Its doors are walkable here (the hero opens them on its way) and listed in doors.
    std::unique_ptr<Level> kitLevelOne(std::uint32_t seed) {
        std::unique_ptr<Level> level;
        const std::unique_ptr<LevelMap> map =
            levelOneMap(seed, [&](LevelMap& built) { level = rendertest::levelFromMap(built, 1); });
        doors.clear();
        opened.clear();
        leaderCells.clear();
        if (!level) return nullptr;
        for (const SpawnRecord& spawn : map->spawnRecords()) {
            if (spawn.kind == kMonsterSpawn && spawn.p0 != 0)
                leaderCells.insert({spawn.x, spawn.y});
            if (spawn.kind != kObjectSpawn || spawn.type != kDoorObject) continue;
            if (TileCell* cell = level->grid().cellAt(spawn.x, spawn.y)) {
                cell->flags &= ~std::uint32_t(kCellSolid);
                doors.insert({spawn.x, spawn.y});
            }
        }
        return level;
    }
    int levelDifficulty = 0;  // the difficulty the hero plays on (0 NORMAL)
    std::set<std::pair<int, int>> doors;
    std::set<std::pair<int, int>> opened;       // the doors clicked open so far
    std::set<std::pair<int, int>> leaderCells;  // where the unique monsters were placed

    // The cell itself when it is floor, else the nearest floor cell within two steps (the
    // hero's first step off the stairs logs no cell).
    static Cell freeCellNear(Level& level, Cell cell) {
        for (int reach = 0; reach <= 2; ++reach)
            for (int dx = -reach; dx <= reach; ++dx)
                for (int dy = -reach; dy <= reach; ++dy)
                    if (level.grid().isCellFree(cell.x + dx, cell.y + dy, 1))
                        return {cell.x + dx, cell.y + dy};
        return cell;
    }

    // The cells of the way from a cell of level 1 to the cell beside `to` (the last one), by
    // steps; empty when there is none within reach. One finder serves every search on a
    // level: a finder leaves its marks on the grid's cells for its own next search to clear.
    static std::vector<Cell> wayOn(Level& level, PathFinder& finder, Cell from, Cell to) {
        from = freeCellNear(level, from);
        WalkPath way;
        const TilePoint start{std::uint16_t(from.x), std::uint16_t(from.y)};
        const TilePoint target{std::uint16_t(to.x), std::uint16_t(to.y)};
        if (!finder.findPath(start, target, way, 80, 1)) return {};
        std::vector<Cell> cells;
        for (const PlayerCommand& step : way) cells.push_back({step.cellX, step.cellY});
        if (!cells.empty()) cells.pop_back();  // the monster's own cell
        return cells;
    }

    // Whether a point of the window lies on the map's part of the canvas, clear of the HUD.
    bool onMap(int x, int y) const {
        int width = 0, height = 0;
        display->size(window, width, height);
        return x >= 10 && x < width - 10 && y >= 20 && y < height * 430 / 600;
    }

    // Clicks along the cells of a way from `hero`, each click as far ahead as the view shows,
    // waiting for the hero to stand after each walk; `hero` follows it. Stops early once
    // `stop` answers true or a walk ends nowhere.
    template <typename Stop>
    void walkAlong(const std::vector<Cell>& way, Cell& hero, Stop stop) {
        std::size_t done = 0;
        while (done < way.size() && !stop() && running(pid)) {
            std::size_t next = std::min(done + kClickSteps, way.size()) - 1;
            // A closed door on the way: a click on it, and the hero walks up and opens it.
            for (std::size_t i = done; i <= next; ++i) {
                if (!doors.count({way[i].x, way[i].y}) || opened.count({way[i].x, way[i].y}))
                    continue;
                const std::string opens = "OBJECTS: The door at " + std::to_string(way[i].x) + "," +
                                          std::to_string(way[i].y) + " opens.";
                const int before = countOf(log(), opens);
                clickCell(hero, way[i], kMonsterLift);
                waitForLog(opens, before + 1, kScreenShowsMs);
                opened.insert({way[i].x, way[i].y});
                if (i > 0) hero = way[i - 1];
                next = i;
                break;
            }
            int x = 0, y = 0;
            for (windowPoint(hero, way[next], 0, x, y); next > done && !onMap(x, y);) {
                --next;
                windowPoint(hero, way[next], 0, x, y);
            }
            const int stands = countOf(log(), "HERO: Player: stands");
            clickCell(hero, way[next]);
            bool walked = false;
            waitUntil(
                [&] {
                    walked = countOf(log(), "HERO: Player: stands") > stands;
                    return walked || stop() || !running(pid);
                },
                10000,
                "the hero to stand after a walk towards " + std::to_string(way[next].x) + "," +
                    std::to_string(way[next].y));
            if (!running(pid)) return;
            hero = heroCell();
            if (!walked) return;
            done = next + 1;
        }
    }

    // Walks from `hero` towards the living monsters placed nearest by way (the leaders first
    // while any lives, when `leadersFirst`), until one of them strikes the hero (or stands
    // within reach for timeoutMs): the first that struck, or a Foe with an empty name when
    // none did (a failure reported unless `report` is false).
    Foe meetMonster(Cell hero, int timeoutMs = 60000, bool leadersFirst = false,
                    bool report = true) {
        Clock clock;
        const std::uint32_t seed = levelSeed();
        std::unique_ptr<Level> level = seed != 0 ? kitLevelOne(seed) : nullptr;
        if (!level) {
            ADD_FAILURE() << "level 1 cannot be rebuilt from seed " << seed << "\n" << log();
            return Foe{};
        }
        PathFinder finder(level->grid());
        const int strikes = int(monsterLines("strikes").size());
        const int strikesBefore = strikesLogged();
        auto struck = [&] { return strikesLogged() > strikesBefore; };
        // The nearest monsters first; each one tried is left for the next.
        std::vector<Foe> left = leadersFirst ? leadersAlive() : std::vector<Foe>{};
        bool leaders = !left.empty();
        if (!leaders) left = monstersAlive();
        std::set<std::pair<int, int>> tried;
        while (clock.ms() < timeoutMs && !struck()) {
            // The leaders tried, the others follow.
            if (left.empty() && leaders) {
                leaders = false;
                for (const Foe& foe : monstersAlive())
                    if (!tried.count({foe.cell.x, foe.cell.y})) left.push_back(foe);
            }
            if (left.empty()) break;
            std::size_t best = left.size();
            std::vector<Cell> bestWay;
            for (std::size_t i = 0; i < left.size(); ++i) {
                std::vector<Cell> way = wayOn(*level, finder, hero, left[i].cell);
                if (way.empty() && (std::abs(left[i].cell.x - hero.x) > 1 ||
                                    std::abs(left[i].cell.y - hero.y) > 1))
                    continue;
                if (best == left.size() || way.size() < bestWay.size()) {
                    best = i;
                    bestWay = std::move(way);
                }
            }
            if (best == left.size() && leaders) {
                left.clear();  // no way to a leader: the others
                continue;
            }
            if (best == left.size()) {
                std::ostringstream noWay;
                noWay << "no way from " << hero.x << "," << hero.y << " to any of " << left.size()
                      << " monsters";
                if (report) ADD_FAILURE() << noWay.str();
                std::cout << noWay.str() << "\n";
                break;
            }
            tried.insert({left[best].cell.x, left[best].cell.y});
            left.erase(left.begin() + long(best));
            walkAlong(bestWay, hero, [&] { return struck() || clock.ms() >= timeoutMs; });
            if (!running(pid)) return Foe{};
            // Where it stood: it wakes and comes once the hero is in its sight.
            waitUntil([&] { return struck() || !running(pid); }, 8000,
                      "a monster to strike the hero where the walk ended");
        }
        if (!struck()) {
            if (report) ADD_FAILURE() << "no monster struck the hero\n" << log();
            return Foe{};
        }
        return monsterLines("strikes")[std::size_t(strikes)];
    }

    // The dark red share of the target bar's top row, in window pixels: the monster's life
    // as the bar shows it; -1 while no bar is shown.
    int targetBarFill() const {
        e2e::WindowCapture shot(display->get(), window);
        int width = 0, height = 0;
        display->size(window, width, height);
        const double scale = height / 600.0;
        const int y = int(26 * scale);
        int red = 0, black = 0;
        for (int x = width / 2 - int(160 * scale); x < width / 2 + int(160 * scale); ++x) {
            const datakit::Rgb c = shot.at(x, y);
            if (c[0] >= 80 && c[0] <= 150 && c[1] < 40 && c[2] < 50) ++red;
            if (c[0] < 12 && c[1] < 12 && c[2] < 12) ++black;
        }
        return red + black > 0 ? red : -1;
    }

    // The last place the log names for a monster of that name since level 1 was built.
    Foe lastSeen(const Foe& foe) const {
        Foe seen = foe;
        for (const char* what : {"stands", "strikes"}) {
            for (const Foe& f : monsterLines(what)) {
                if (f.name == foe.name) seen = f;
            }
        }
        return seen;
    }

    // Rests the pointer on the monster until `shown` answers true (the target bar names it),
    // at most timeoutMs: on the cell the log last named for it, then where the last strikes
    // came from, then on each cell beside the hero, where a monster that strikes the hero
    // stands once it has moved on; round again while time is left, each cell for
    // kPointerRestMs. The cell under the pointer when `shown` answered true; {-1, -1} when it
    // never did.
    static constexpr int kPointerRestMs = 300;
    template <typename Shown>
    Cell hoverMonster(const Foe& foe, Shown shown, int timeoutMs = 10000) {
        std::vector<Cell> cells;
        std::size_t next = 0;
        Cell hero, pointed;
        const auto pointAtNext = [&] {
            if (next == cells.size()) {  // a new round, from where they stand now
                next = 0;
                hero = heroCell();
                cells = {lastSeen(foe).cell};
                const std::vector<Foe> strikes = monsterLines("strikes");
                for (std::size_t i = strikes.size(); i > 0 && i + 4 > strikes.size(); --i)
                    cells.push_back(strikes[i - 1].cell);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx != 0 || dy != 0) cells.push_back({hero.x + dx, hero.y + dy});
            }
            pointed = cells[next++];
            int x = 0, y = 0;
            windowPoint(hero, pointed, kMonsterLift, x, y);
            run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(x) +
                " " + std::to_string(y));
        };
        bool ended = false;
        const bool found = repeatUntil(
            pointAtNext, kPointerRestMs,
            [&] { return pointed.x >= 0 && (shown() || (ended = !running(pid))); }, timeoutMs,
            "the target bar over " + foe.name);
        return found && !ended ? pointed : Cell{};
    }

    // Clicks on the monster where the log last saw it until a monster of its name dies (the
    // hero strikes it on each click): its death line's cell, or {-1, -1} when it still lived
    // after timeoutMs (reported unless `report` is false).
    // A click every kStrikeEveryMs: a blow's swing takes about that long.
    Cell killMonster(const Foe& foe, int timeoutMs = 45000, bool report = true) {
        const std::string death = "MONSTER: " + foe.name + " dies";
        const int deaths = countOf(log(), death);
        const auto dead = [&] { return countOf(log(), death) > deaths; };
        repeatUntil([&] { clickCell(heroCell(), lastSeen(foe).cell, kMonsterLift); },
                    kStrikeEveryMs, [&] { return dead() || !running(pid) || heroDied(); },
                    timeoutMs, foe.name + " to die");
        if (dead()) return lastCell(death);
        if (report) ADD_FAILURE() << foe.name << " did not die\n" << log();
        return Cell{};
    }
    static constexpr int kStrikeEveryMs = 600;
};

}  // namespace e2e
