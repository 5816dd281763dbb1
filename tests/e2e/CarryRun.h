// A hero's run with what it carries: points of the 800 x 600 canvas clicked in the window,
// the inventory panel and the sword's icon in its main-hand place, the game menu over the
// window, and the item sections of the character file the run saves.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FightRun.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/CharacterRecord.h"
#include "hero/ExperienceTable.h"
#include "hero/PlayerInventory.h"
#include "hero/QuestLog.h"
#include "items/GoldItem.h"
#include "items/ItemBase.h"
#include "items/ItemLoader.h"
#include "panels/InventoryPanel.h"

namespace e2e {

// The interface's margin on an 800-pixel canvas and the right dock's origin from it; the left
// dock's origin at half the margin.
constexpr int kDockX = 80 + 40;
constexpr int kDockY = 60;
constexpr int kLeftDockX = 80 / 2;
// The count of difficulties completed in the character file's header: its seventh integer.
constexpr std::uint32_t kHeaderDifficultiesAt = 6 * 4;
// The warrior's starting sword.
constexpr std::int32_t kShortSword = 114;
// The town's waypoint circle, where the town builder puts it, and what the log says when it
// opens its panel.
constexpr Cell kTownWaypoint{104, 83};
constexpr const char* kOpensWaypoints = "OBJECTS: The waypoint at 104,83 opens the waypoint panel.";
// Canvas pixels below the middle of the circle's cell to a point of the circle's lower half,
// below the feet of a hero standing on it.
constexpr int kCircleLowerHalf = 8;

class CarryRun : public FightRun {
  protected:
    // A warrior saved once and raised in his character file to level 30 with strength,
    // dexterity and vitality far above a new one's (level 60 and more above NORMAL), his life full,
    // then walked from the town onto level 1: the monsters there cannot end him within a run. A
    // difficulty above NORMAL is opened to him in the file as by the final quest done on each
    // below, and chosen. `alsoEdit`, when given, changes the file further. The cell he stands on
    // there; {-1, -1} after a failure (already reported).
    // Level 1 is built from `seed` (the run sets choosesTime).
    Cell sturdyWarriorOnLevelOne(int difficulty, const std::function<void(ByteBuffer&)>& alsoEdit,
                                 std::uint32_t seed) {
        // Above NORMAL the monsters of level 1 strike as hard and as true as those of the
        // levels deep down: he is raised to the top level, and his dexterity (armour) keeps
        // most of their blows off him, which would stagger him at every one.
        const bool harder = difficulty > 0;
        const std::int32_t kLevel = harder ? kMaxHeroLevel : 30;
        const std::int32_t kStrength = harder ? 1000 : 150;
        const std::int32_t kVitality = harder ? 1000 : 200;
        levelDifficulty = difficulty;
        savedWarriorChanged(
            [&](ByteBuffer& file) {
                file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
                CharacterRecord record = CharacterRecord::read(file);
                // A warrior's life is twice his level and vitality, and 18; the record holds it
                // whole when it was saved full.
                auto fullLife = [&] { return 2 * record.level + 2 * record.vitality + 18; };
                if (record.heroClass != kWarrior || record.life != fullLife()) return false;
                record.level = kLevel;
                record.experience = experience::levelEnd(kLevel - 1);
                record.nextLevelExperience = experience::levelEnd(kLevel);
                record.strength = kStrength;
                record.dexterity = kStrength;
                record.vitality = kVitality;
                record.life = fullLife();
                file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
                record.write(file);
                if (difficulty > 0) {
                    QuestLog quests;
                    quests.load(file);
                    for (int below = 0; below < difficulty; ++below)
                        quests.quests[std::size_t(below)][QuestLog::kFinalQuest].state =
                            QuestLog::kDone;
                    quests.save(file);
                    // The header's count, as the game writes it from the quests.
                    file.setCursor(savelayout::sectionOffset(savelayout::kHeaderSection) +
                                   kHeaderDifficultiesAt);
                    file.writeInt32(difficulty);
                }
                if (alsoEdit) alsoEdit(file);
                return true;
            },
            difficulty);
        if (HasFatalFailure()) return Cell{};
        const Cell hero = fromTheTownToLevelOne(seed);
        if (hero.x < 0) return Cell{};
        // Level 1 rebuilt on the difficulty chosen has its leaders where the program placed
        // them: a lost key on the difficulty page would have made another level.
        if (difficulty > 0 &&
            (!kitLevelOne(levelSeed()) || leadersAlive().size() != leaderCells.size())) {
            ADD_FAILURE() << "level 1 of seed " << levelSeed() << " is not the one of difficulty "
                          << difficulty << "\n"
                          << log();
            return Cell{};
        }
        return hero;
    }

    double scale() const {
        int width = 0, height = 0;
        display->size(window, width, height);
        return height / 600.0;
    }
    // A point of the canvas in window pixels.
    int px(int x) const { return int(x * scale()); }

    // The pointer moved to a canvas point, and clicks there. The game takes the moves, clicks
    // and keys in the order they were sent, each on what the one before left, within one frame:
    // a click on a panel acts before the next key or click is read. A run that reads what they
    // did (a capture, the log, a save) waits until it shows.
    void moveTo(int x, int y) {
        run("xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(px(x)) +
            " " + std::to_string(px(y)));
    }
    void clickAt(int x, int y) {
        moveTo(x, y);
        run("xdotool click 1");
    }
    // The middle of a backpack cell of the inventory in the right dock, clicked with a button.
    void clickBackpackCell(GridCell cell, int button) {
        const Rect r = InventoryPanel::cellRect(cell.row, cell.column);
        moveTo(kDockX + r.x + r.width / 2, kDockY + r.y + r.height / 2);
        run("xdotool click " + std::to_string(button));
    }
    static const Rect& mainHand() { return InventoryPanel::placeRect(PlayerInventory::kMainHand); }
    void clickMainHand() {
        clickAt(kDockX + mainHand().x + mainHand().width / 2,
                kDockY + mainHand().y + mainHand().height / 2);
    }

    // The colours down the middle of the main-hand place, the pointer moved well away first
    // so that a held icon does not cover them. A check of them waits for what it wants to see.
    std::vector<datakit::Rgb> mainHandColours() {
        moveTo(60, 200);
        WindowCapture shot(display->get(), window);
        const Rect& place = mainHand();
        std::vector<datakit::Rgb> colours;
        for (int y = 10; y < place.height - 2; y += 8)
            colours.push_back(shot.at(px(kDockX + place.x + 14 + 13), px(kDockY + place.y + y)));
        return colours;
    }

    // What the inventory panel shows in its equipment places and backpack cells, as a sample
    // of their pixels, the pointer moved away first.
    std::vector<datakit::Rgb> inventoryPlaces() {
        moveTo(60, 200);
        WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> colours;
        auto sample = [&](const Rect& r) {
            for (int y = r.y + 1; y < r.y + r.height - 1; y += 2)
                for (int x = r.x + 1; x < r.x + r.width - 1; x += 2)
                    colours.push_back(shot.at(px(kDockX + x), px(kDockY + y)));
        };
        for (int place = 0; place < InventoryPanel::kPlaceCount; ++place)
            sample(InventoryPanel::placeRect(place));
        for (int row = 0; row < InventoryPanel::kBackpackRows; ++row)
            for (int column = 0; column < InventoryPanel::kBackpackColumns; ++column)
                sample(InventoryPanel::cellRect(row, column));
        return colours;
    }
    // Waits until at least `atLeast` of the colours `sample` shows are those of `wanted`; false
    // (noted with the last count) after timeoutMs.
    bool waitForColours(const std::function<std::vector<datakit::Rgb>()>& sample,
                        const std::vector<datakit::Rgb>& wanted, int atLeast,
                        const std::string& what, int timeoutMs = kScreenShowsMs) {
        int same = 0;
        return waitUntil(
            [&] { return (same = sameColours(wanted, sample())) >= atLeast; }, timeoutMs, what,
            [&] {
                return std::to_string(same) + " of " + std::to_string(wanted.size()) +
                       " points showed as wanted last, " + std::to_string(atLeast) + " needed";
            });
    }
    // Waits until at most `atMost` of the colours `sample` shows are those of `unwanted`: what
    // was there has gone.
    bool waitForChange(const std::function<std::vector<datakit::Rgb>()>& sample,
                       const std::vector<datakit::Rgb>& unwanted, int atMost,
                       const std::string& what, int timeoutMs = kScreenShowsMs) {
        int same = 0;
        return waitUntil(
            [&] { return (same = sameColours(unwanted, sample())) <= atMost; }, timeoutMs, what,
            [&] {
                return std::to_string(same) + " of " + std::to_string(unwanted.size()) +
                       " points showed as before last, at most " + std::to_string(atMost) +
                       " wanted";
            });
    }
    static int sameColours(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b) {
        int same = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) same += nearColour(a[i], b[i]);
        return same;
    }

    // I opens the inventory panel, and it shows where `closed` (a sample taken before) showed
    // the level: what `sample` shows then.
    std::vector<datakit::Rgb> openInventory(
        const std::function<std::vector<datakit::Rgb>()>& sample,
        const std::vector<datakit::Rgb>& closed) {
        const bool opened = pressFor("i", panelLine(kInventoryPanel, true));
        EXPECT_TRUE(opened) << log();
        EXPECT_TRUE(waitForChange(sample, closed, int(closed.size()) / 2, "the inventory panel"));
        return sample();
    }

    // Points of the game menu's column that show anything but black: its frame and labels.
    int drawnInMenuColumn() const {
        WindowCapture shot(display->get(), window);
        int drawn = 0;
        for (int y = 0; y < 420; y += 4) {
            for (int x = 250; x < 560; x += 4) {
                const datakit::Rgb c = shot.at(x, y);
                drawn += c[0] > 30 || c[1] > 30 || c[2] > 30;
            }
        }
        return drawn;
    }
    // A restart that loads the saved hero (the first of the list, NORMAL) into the town.
    void loadHeroIntoTown() {
        toHeroList();
        if (HasFatalFailure()) return;
        heroSelectionKey("Return", "the hero's difficulty page");
        key("Return");  // NORMAL
        ASSERT_TRUE(waitForLog(kLoadingComplete, 1, kLevelLoadsMs)) << "no town\n"
                                                                    << log() << errors();
        ASSERT_NE(log().find("HERO: Player: enters level 0"), std::string::npos) << log();
        ASSERT_TRUE(waitForMenuShown(false, kScreenShowsMs)) << "the town shows";
        ASSERT_TRUE(waitForHudShown(*display, window, kScreenShowsMs)) << "the town's HUD";
    }

    // The saved hero of the last game in a new game, loaded into the town and walked onto
    // level 1, which is built anew from `seed` (the run sets choosesTime): the cell he stands
    // on there; {-1, -1} after a failure (already reported).
    Cell savedHeroOnANewLevelOne(std::uint32_t seed) {
        closeForANewGame(true);
        loadHeroIntoTown();
        if (HasFatalFailure()) return Cell{};
        return fromTheTownToLevelOne(seed);
    }

    // Walks from where the hero stands to within `steps` cells of `target` (beside it with
    // 1), killing the monsters that strike him on the way and finding the way again after each
    // fight, for at most timeoutMs: true once he stands there.
    bool walkNear(Cell target, int steps, int timeoutMs) {
        auto near = [&] { return cellsApart(heroCell(), target) <= steps; };
        for (Clock clock; clock.ms() < timeoutMs && running(pid) && !heroDied() && !near();) {
            Cell hero = heroCell();
            std::vector<Cell> way = wayOnLevelOne(hero, target);
            if (way.empty()) return false;
            // The walk ends on the first cell of the way that near.
            for (std::size_t i = 0; i < way.size(); ++i) {
                if (cellsApart(way[i], target) > steps) continue;
                way.resize(i + 1);
                break;
            }
            const int strikes = strikesLogged();
            walkAlong(way, hero, [&] { return strikesLogged() > strikes; });
            if (strikesLogged() > strikes)
                fightOffStrikers(std::max(3000, std::min(20000, timeoutMs - clock.ms())), 1500);
        }
        return near();
    }

    // The gold the hero carries by the saved character file: every pile in it.
    std::int32_t savedGold() const {
        std::int32_t gold = 0;
        for (const auto& carried : savedItems())
            if (carried.second->classCode() == GoldItem::kClassCode)
                gold += static_cast<const GoldItem&>(*carried.second).amount();
        return gold;
    }

    // Sections first to last of the hero's character file; empty when the file does not read.
    std::vector<std::uint8_t> sections(int first, int last) const {
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        if (!file.loadFile(dir.file(kHeroFile))) return {};
        const std::uint8_t* start = file.data() + savelayout::sectionOffset(first);
        const std::uint8_t* end = file.data() + savelayout::sectionOffset(last + 1);
        return {start, end};
    }
    std::vector<std::uint8_t> equipment() const {
        return sections(savelayout::kEquipmentSection, savelayout::kEquipmentSection);
    }

    // Every item of the cursor, equipment, belt and backpack sections of a character file (the
    // first hero's unless named) (its cursor slot, the eight equipment and two spare slots, 25
    // pockets and 40 cells), each with the file offset of its slot; empty when the file does
    // not read.
    std::vector<std::pair<std::uint32_t, std::unique_ptr<ITM_BASE>>> savedItems(
        const std::string& heroFile = kHeroFile) const {
        std::vector<std::pair<std::uint32_t, std::unique_ptr<ITM_BASE>>> items;
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        if (!file.loadFile(dir.file(heroFile))) return items;
        const std::pair<int, int> slots[] = {{savelayout::kCursorItemSection, 1},
                                             {savelayout::kEquipmentSection, 10},
                                             {savelayout::kBeltSection, 25},
                                             {savelayout::kBackpackSection, 40}};
        for (const auto& [section, count] : slots) {
            for (int slot = 0; slot < count; ++slot) {
                const std::uint32_t at =
                    savelayout::sectionOffset(section) + kItemSlotSize * std::uint32_t(slot);
                if (auto item = loadItemSlot(file, at)) items.emplace_back(at, std::move(item));
            }
        }
        return items;
    }

    // The cells of the items lying on level 1 by the log: each "lies at" line since the hero
    // left the town, less one for each later "is picked up at" line of its cell. The cells on
    // which an item came to lie while another still lay there go to `twice` when given.
    std::vector<Cell> itemsLying(std::vector<Cell>* twice = nullptr) const {
        std::string text = log();
        const std::size_t left = text.rfind("HERO: Player: leaves level 0");
        if (left != std::string::npos) text = text.substr(left);
        const std::regex line("WORLD: an item (lies|is picked up) at ([0-9]+),([0-9]+)\\.");
        std::vector<Cell> cells;
        auto lyingAt = [&](Cell at) {
            for (auto c = cells.begin(); c != cells.end(); ++c)
                if (c->x == at.x && c->y == at.y) return c;
            return cells.end();
        };
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
            const Cell at{std::stoi((*it)[2]), std::stoi((*it)[3])};
            const auto there = lyingAt(at);
            if ((*it)[1] == "lies") {
                if (twice && there != cells.end()) twice->push_back(at);
                cells.push_back(at);
            } else if (there != cells.end()) {
                cells.erase(there);
            }
        }
        return cells;
    }

    // Kills the monsters that come for the hero, one after another, seeking out the living
    // ones the log placed (the leaders first when `leadersFirst`), until `enough` answers true,
    // the hero dies, two seekings in a row meet no monster, or timeoutMs is over: the kills.
    template <typename Enough>
    int killMonstersUntil(Enough enough, int timeoutMs, bool leadersFirst = false) {
        constexpr int kShortestKillMs = 5000;
        Clock clock;
        int kills = 0;
        int misses = 0;
        while (clock.ms() + kShortestKillMs <= timeoutMs && !enough() && running(pid)) {
            const Foe foe = meetMonster(heroCell(), timeoutMs - kShortestKillMs - clock.ms(),
                                        leadersFirst, false);
            if (foe.name.empty()) {
                // A walk cut short (a monster in the way) may leave the next try a way, once
                // the monsters have moved.
                if (++misses == 2) break;
                paceBetweenTries(1000);
                continue;
            }
            misses = 0;
            // One that flees out of reach is left for the next that comes.
            if (killMonster(foe, std::max(5000, std::min(25000, timeoutMs - clock.ms())), false).x <
                0) {
                if (!running(pid) || heroDied()) break;
                continue;
            }
            ++kills;  // what it dropped is logged with its death
        }
        return kills;
    }

    // Walks towards the nearest living leader a way reaches, a few steps at a time, striking
    // back between the steps at whatever struck the hero from beside him (none is chased), and
    // strikes the leader once beside it; then the next. A leader with no way to it, or not met
    // where it was placed, is left for the next. Until `enough` answers true, the hero dies or
    // timeoutMs is over; when no leader is left to seek, the monsters are fought as
    // killMonstersUntil fights them for the rest of the time: the kills.
    template <typename Enough>
    int killLeadersUntil(Enough enough, int timeoutMs) {
        constexpr int kMeetMs = 10000;  // a leader not met by then near its place is left
        Clock clock;
        const std::size_t deathsBefore = monsterLines("dies").size();
        auto kills = [&] { return int(monsterLines("dies").size() - deathsBefore); };
        auto over = [&] {
            return clock.ms() >= timeoutMs || enough() || !running(pid) || heroDied();
        };
        std::unique_ptr<Level> level = kitLevelOne(levelSeed());
        if (!level) return 0;
        PathFinder finder(level->grid());
        std::set<std::pair<int, int>> left;  // the placed cells of the leaders given up
        std::size_t seen = monsterLines("strikes").size();
        Clock nearPlace;
        std::pair<int, int> nearOne{-1, -1};  // the leader whose place the hero is near
        while (!over()) {
            strikeBack(seen, std::min(20000, timeoutMs - clock.ms()));
            if (over()) break;
            const Cell hero = heroCell();
            auto apart = [&](Cell c) { return cellsApart(c, hero); };
            // The nearest leader by way, where the log last saw it.
            const Foe* target = nullptr;
            Foe seenAt;
            std::vector<Cell> bestWay;
            const std::vector<Foe> leaders = leadersAlive();
            for (const Foe& leader : leaders) {
                if (left.count({leader.cell.x, leader.cell.y})) continue;
                const Foe at = lastSeen(leader);
                std::vector<Cell> way = wayOn(*level, finder, hero, at.cell);
                if (way.empty() && apart(at.cell) > 1) {
                    left.insert({leader.cell.x, leader.cell.y});
                    std::cout << "no way from " << hero.x << "," << hero.y << " to " << leader.name
                              << "\n";
                    continue;
                }
                if (!target || way.size() < bestWay.size()) {
                    target = &leader;
                    seenAt = at;
                    bestWay = std::move(way);
                }
            }
            if (!target) break;
            if (apart(seenAt.cell) <= 1) {
                strikeAt(hero, seenAt.cell);
            } else {
                bestWay.resize(std::min(bestWay.size(), kClickSteps));
                Cell walking = hero;
                // Any strike past the `seen`-th ends the walk.
                const int logged = strikesLogged() - int(monsterLines("strikes").size() - seen);
                walkAlong(bestWay, walking, [&] { return strikesLogged() > logged; });
            }
            // Near where it was placed and not met there for a while: the next one.
            const std::pair<int, int> placed{target->cell.x, target->cell.y};
            if (apart(target->cell) > 3) {
                nearOne = {-1, -1};
            } else if (nearOne != placed) {
                nearOne = placed;
                nearPlace = Clock();
            } else if (nearPlace.ms() > kMeetMs && lastSeen(*target).cell.x == target->cell.x &&
                       lastSeen(*target).cell.y == target->cell.y) {
                left.insert(placed);
            }
        }
        const int killed = kills();
        if (over()) return killed;
        std::cout << "no leader left to seek after " << killed << " kills\n";
        return killed + killMonstersUntil(enough, timeoutMs - clock.ms(), true);
    }

    // Strikes back at the monsters that struck the hero from a cell beside him since the
    // `seen`-th strike line, the latest first, until none has for quietMs, the hero dies or
    // timeoutMs is over. `seen` follows the strike lines.
    void strikeBack(std::size_t& seen, int timeoutMs, int quietMs = 600) {
        Clock clock;
        Foe beside;
        // The strike lines are read only when the count says a strike came past the `seen`-th.
        int logged = strikesLogged() - int(monsterLines("strikes").size() - seen);
        const auto strikeBeside = [&] {
            const int now = strikesLogged();
            if (now == logged) return false;
            logged = now;
            const std::vector<Foe> strikes = monsterLines("strikes");
            const Cell hero = heroCell();
            for (std::size_t i = seen; i < strikes.size(); ++i)
                if (cellsApart(strikes[i].cell, hero) <= 1) beside = strikes[i];
            seen = strikes.size();
            return !beside.name.empty();
        };
        while (clock.ms() < timeoutMs && running(pid) && !heroDied()) {
            beside = Foe{};
            // Quiet is the point: no blow from beside him for quietMs.
            if (holdsFor(std::min(quietMs, timeoutMs - clock.ms()),
                         [&] { return !strikeBeside() && running(pid) && !heroDied(); }))
                return;
            if (beside.name.empty()) return;  // the hero died or the program ended
            strikeAt(heroCell(), beside.cell);
        }
    }

    // Clicks on the monster on `target` beside the hero on `hero` and waits until the hero
    // swings at it (the log's "attacks" line) or, the monster gone from there, walks to the cell
    // and stands: whether he swung. False too when the click was dropped (a blow that staggered
    // him), the hero died or the program ended.
    bool strikeAt(Cell hero, Cell target) {
        const std::string text = log();
        const int attacks = countOf(text, "HERO: Player: attacks");
        const int stands = countOf(text, "HERO: Player: stands");
        clickCell(hero, target, kMonsterLift);
        bool swung = false;
        waitUntil(
            [&] {
                const std::string now = log();
                swung = countOf(now, "HERO: Player: attacks") > attacks;
                return swung || countOf(now, "HERO: Player: stands") > stands || heroDied() ||
                       !running(pid);
            },
            kStrikeEveryMs * 3,
            "the hero to swing at " + std::to_string(target.x) + "," + std::to_string(target.y));
        return swung;
    }

    // Kills the monsters that strike the hero, the last to strike first, until none has struck
    // for quietMs, the hero dies or timeoutMs is over: true when it came quiet.
    bool fightOffStrikers(int timeoutMs, int quietMs = 2500) {
        for (Clock clock; clock.ms() < timeoutMs && running(pid);) {
            const std::size_t strikes = monsterLines("strikes").size();
            const int logged = strikesLogged();
            // Quiet is the point: no strike for quietMs.
            holdsFor(quietMs, [&] { return strikesLogged() == logged; });
            const std::vector<Foe> now = monsterLines("strikes");
            if (now.size() == strikes) return true;
            killMonster(now.back(), std::max(3000, std::min(15000, timeoutMs - clock.ms())), false);
            if (heroDied()) return false;
        }
        return false;
    }

    // Whether no monster strikes the hero for ms: the quiet in which a click meant for an item
    // is not taken by a blow. Quiet is the point: false at the first strike.
    bool noStrikeFor(int ms) {
        const int strikes = strikesLogged();
        return holdsFor(ms, [&] { return strikesLogged() == strikes; });
    }

    // The way on level 1 from `hero` to `to`; empty when the level cannot be rebuilt or no way
    // leads there.
    std::vector<Cell> wayOnLevelOne(Cell hero, Cell to) {
        const std::set<std::pair<int, int>> wasOpened = opened;
        std::unique_ptr<Level> level = kitLevelOne(levelSeed());
        opened = wasOpened;  // a second click on an open door would close it
        if (!level) return {};
        PathFinder finder(level->grid());
        return wayOn(*level, finder, hero, to);
    }

    // Walks from `hero` towards `cell` until the cell shows on the map.
    void walkIntoView(Cell& hero, Cell cell) {
        auto inView = [&] {
            int x = 0, y = 0;
            windowPoint(heroCell(), cell, 0, x, y);
            return onMap(x, y);
        };
        walkAlong(wayOnLevelOne(hero, cell), hero, inView);
    }

    // Walks from `hero` up to the item lying on `item` and clicks it: true once the log says an
    // item is picked up there. The click goes to the middle of the cell, where the item's hit
    // box lies.
    bool pickUp(Cell& hero, Cell item) {
        const std::string taken = "WORLD: an item is picked up at " + std::to_string(item.x) + "," +
                                  std::to_string(item.y) + ".";
        const int before = countOf(log(), taken);
        walkAlong(wayOnLevelOne(hero, item), hero, [&] { return countOf(log(), taken) > before; });
        for (int attempt = 0; attempt < 3 && countOf(log(), taken) == before; ++attempt) {
            hero = heroCell();
            clickCell(hero, item);
            waitForLog(taken, before + 1, 8000);
        }
        return countOf(log(), taken) > before;
    }

    // From beside the town's waypoint circle onto it: a click on the circle walks the hero
    // onto it and opens its panel, as the log says; false (and a failure) when it does not.
    bool stepOntoTheCircle(Cell at) {
        int x = 0, y = 0;
        windowPoint(at, kTownWaypoint, 0, x, y);
        const std::string onIt = "HERO: Player: stands at " + std::to_string(kTownWaypoint.x) +
                                 "," + std::to_string(kTownWaypoint.y) + ".";
        // Counted before the press: the step is quick.
        const int stood = countOf(log(), onIt);
        const int opened = countOf(log(), kOpensWaypoints);
        pressWindow(x, y + px(kCircleLowerHalf));
        if (!waitForLog(onIt, stood + 1, 15000)) {
            ADD_FAILURE() << "the hero does not step onto the circle\n" << log();
            return false;
        }
        if (!waitForLog(kOpensWaypoints, opened + 1, 15000)) {
            ADD_FAILURE() << "the circle does not open its panel\n" << log();
            return false;
        }
        return true;
    }

    // The saved item in a slot of the character file; null for none.
    std::unique_ptr<ITM_BASE> savedItem(std::uint32_t offset) const {
        ByteBuffer file(savelayout::kCharacterFileSize, true);
        if (!file.loadFile(dir.file(kHeroFile))) return nullptr;
        return loadItemSlot(file, offset);
    }
};

}  // namespace e2e
