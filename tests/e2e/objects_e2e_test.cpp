// The real program on the data kit, the barrels and shrines of level 1. A sturdy warrior breaks
// the level's barrels until one drops something, picks it up, and the save made as he leaves
// holds it. A warrior uses a shrine whose outcome leaves its mark on the hero's file: its
// message shows over the level, and the save made as he leaves holds what it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CanvasPoints.h"
#include "CarryRun.h"
#include "actors/BarrelShrineObject.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/CharacterRecord.h"
#include "items/GoldItem.h"
#include "items/ItemLoader.h"
#include "items/PotionItem.h"
#include "world/PathFinder.h"

namespace {

using e2e::Cell;

// The object type of a barrel (its record's second parameter: 0 for loot, else a monster).
constexpr int kBarrelObject = 4;
// Canvas pixels above its cell's centre where a click lands on a barrel; on a shrine, which
// stands 16 pixels lower.
constexpr int kObjectLift = 24;
constexpr int kShrineLift = kObjectLift - 16;
// The time the runs give to seeking and breaking barrels, and to finding a level whose shrine
// fits.
constexpr int kBreakingBarrelsMs = 45000;
constexpr int kOtherSeedsMs = 40000;
// How far from a shrine the hero stops to click it: a shrine right behind him would show
// within his own figure.
constexpr int kClickFromSteps = 3;
// Seeds of level 1 on the kit with a shrine a few steps from the arrival whose outcome a save
// keeps, and few monsters on the way: an ELDRITCH SHRINE 13 steps away (and a SPOOKY one 17
// away), a RELIGIOUS one 10 away, a SPIRITUAL one 19 away. A level's build and the kinds its
// shrines draw follow from its seed alone; should they change, the run fails naming the seeds
// tried, and the program's log ("OBJECTS: The ... SHRINE stands at") shows the shrines of any.
constexpr std::uint32_t kShrineSeeds[] = {1797459862, 1797461340, 1797460363};
// A seed of level 1 on the kit with 34 barrels that hold loot within 16 steps of the arrival
// and one monster within 14 cells: what a barrel drops is drawn as it breaks, so the more
// barrels the hero breaks in his time, the surer one drops something. Any level's barrels do,
// should a change to the level's build move these.
constexpr std::uint32_t kBarrelSeed = 1797459412;

// The shrine kinds whose outcome a save holds for the warrior the shrine run prepares (his mana
// emptied, his sword worn, two healing potions in his belt, 100 gold): the others give timed
// effects, which no save keeps, or act on the level (a teleport, a portal, the map, the
// containers).
constexpr int kCryptic = 2;     // mana restored (and a nova)
constexpr int kDivine = 3;      // life and mana restored, two potions dropped
constexpr int kEldritch = 5;    // healing and mana potions carried become rejuvenation
constexpr int kReligious = 11;  // what is worn and carried is repaired
constexpr int kSpiritual = 13;  // the backpack's free cells fill with gold
constexpr int kSpooky = 14;     // life and mana restored
const std::set<int> kSavedOutcomes = {kCryptic,   kDivine,    kEldritch,
                                      kReligious, kSpiritual, kSpooky};

struct PlacedShrine {
    int kind = -1;
    Cell cell;
};

struct BarrelDrop {
    std::string name;
    int classCode = 0;
    Cell cell;
};

class ObjectsRunTest : public e2e::CarryRun {
  protected:
    // The barrels of level 1 that hold loot (neither a blast nor a monster), by the spawn
    // records of the level rebuilt from its seed.
    std::vector<Cell> lootBarrels() {
        std::vector<SpawnRecord> spawns;
        std::vector<LayoutObjectRecord> traps;
        std::vector<Cell> cells;
        if (!levelOneRecords(levelSeed(), spawns, traps)) return cells;
        for (const SpawnRecord& s : spawns)
            if (s.kind == e2e::kObjectSpawn && s.type == kBarrelObject && s.p1 == 0)
                cells.push_back({s.x, s.y});
        return cells;
    }

    // The cells of the barrels the log saw break since level 1 was built, in order.
    std::vector<Cell> brokenBarrels() const {
        return cellsOf("OBJECTS: The barrel at ", " breaks");
    }

    std::vector<Cell> cellsOf(const std::string& before, const std::string& after) const {
        std::string text = logSinceLevelOne();
        const std::regex line(before + "([0-9]+),([0-9]+)" + after + "\\.");
        std::vector<Cell> cells;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it)
            cells.push_back({std::stoi((*it)[1]), std::stoi((*it)[2])});
        return cells;
    }

    // What the barrel broken on `barrel` dropped: the items the log saw land within two cells
    // of it between the line of the barrel broken before it and its own (a barrel writes what
    // it drops before its breaking).
    std::vector<BarrelDrop> droppedBy(Cell barrel) const {
        std::string text = logSinceLevelOne();
        const std::string own = "OBJECTS: The barrel at " + std::to_string(barrel.x) + "," +
                                std::to_string(barrel.y) + " breaks.";
        const auto end = text.find(own);
        if (end == std::string::npos) return {};
        auto begin = end == 0 ? std::string::npos : text.rfind("OBJECTS: The barrel at ", end - 1);
        if (begin == std::string::npos) begin = 0;
        text = text.substr(begin, end - begin);
        const std::regex line("ITEM: ([^\\n]*) \\(class ([0-9]+)\\) lands at ([0-9]+),([0-9]+)\\.");
        std::vector<BarrelDrop> drops;
        for (std::sregex_iterator it(text.begin(), text.end(), line), last; it != last; ++it) {
            const BarrelDrop drop{
                (*it)[1], std::stoi((*it)[2]), {std::stoi((*it)[3]), std::stoi((*it)[4])}};
            if (e2e::cellsApart(drop.cell, barrel) <= 2) drops.push_back(drop);
        }
        return drops;
    }

    // The shrines the log placed on level 1 since it was built, with their kinds.
    std::vector<PlacedShrine> shrinesPlaced() const {
        std::string text = logSinceLevelOne();
        const std::regex line("OBJECTS: The ([A-Z ]+) SHRINE stands at ([0-9]+),([0-9]+)\\.");
        std::vector<PlacedShrine> shrines;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
            for (int kind = 0; kind < BarrelShrineObject::kShrineKinds; ++kind)
                if ((*it)[1] == BarrelShrineObject::shrineName(kind))
                    shrines.push_back({kind, {std::stoi((*it)[2]), std::stoi((*it)[3])}});
        }
        return shrines;
    }

    // The nearest shrine by way from the hero whose outcome a save holds; kind -1 when the
    // level has none within reach.
    PlacedShrine nearestSavedOutcomeShrine(Cell hero) {
        PlacedShrine best;
        std::size_t bestSteps = 0;
        std::unique_ptr<Level> level = kitLevelOne(levelSeed());
        if (!level) return best;
        PathFinder finder(level->grid());
        for (const PlacedShrine& shrine : shrinesPlaced()) {
            if (!kSavedOutcomes.count(shrine.kind)) continue;
            const std::vector<Cell> way = wayOn(*level, finder, hero, shrine.cell);
            if (way.empty() && e2e::cellsApart(hero, shrine.cell) > 1) continue;
            if (best.kind < 0 || way.size() < bestSteps) {
                best = shrine;
                bestSteps = way.size();
            }
        }
        return best;
    }

    // Clicks on the shrine on `cell` until the log shows `line` once more, at most `clicks`
    // times: true once it does. The hero walks up to it; the monsters that strike him meanwhile
    // are fought off before the next click.
    bool clickShrineUntil(Cell cell, const std::string& line, int clicks) {
        const int before = e2e::countOf(log(), line);
        for (int click = 0; click < clicks && e2e::countOf(log(), line) == before; ++click) {
            if (click > 0) fightOffStrikers(15000, 1000);
            clickCell(heroCell(), cell, kShrineLift);
            waitForLog(line, before + 1, 6000);
        }
        return e2e::countOf(log(), line) > before;
    }

    // Clicks on the barrel on `cell` once it shows on the map, walking towards it until it
    // does: the hero walks up to it and strikes it. The monsters that strike him meanwhile are
    // fought off and the barrel clicked again, at most three times; true once it breaks.
    bool breakBarrel(Cell cell) {
        const std::string breaks = "OBJECTS: The barrel at " + std::to_string(cell.x) + "," +
                                   std::to_string(cell.y) + " breaks.";
        for (int click = 0; click < 3 && e2e::countOf(log(), breaks) == 0; ++click) {
            Cell hero = heroCell();
            int x = 0, y = 0;
            windowPoint(hero, cell, kObjectLift, x, y);
            if (!onMap(x, y)) {
                walkIntoView(hero, cell);
                hero = heroCell();
            }
            const int strikes = strikesLogged();
            clickCell(hero, cell, kObjectLift);
            e2e::waitUntil(
                [&] {
                    return e2e::countOf(log(), breaks) > 0 || strikesLogged() > strikes ||
                           !e2e::running(pid);
                },
                kBarrelWalkMs,
                "the barrel at " + std::to_string(cell.x) + "," + std::to_string(cell.y) +
                    " to break, or a monster to strike");
            if (strikesLogged() > strikes) fightOffStrikers(15000, 1500);
        }
        return e2e::countOf(log(), breaks) > 0;
    }
    // How long a hero takes at most to walk up to a barrel in view and break it.
    static constexpr int kBarrelWalkMs = 6000;

    // The points of two strips of the window, left and right of the canvas's middle, across
    // the rows of a one-line message box: a box over the level covers both, the hero and what
    // stands beside him neither.
    std::vector<datakit::Rgb> messageStrips() const {
        e2e::WindowCapture shot(display->get(), window);
        std::vector<datakit::Rgb> points;
        for (int side : {-1, 1}) {
            for (int canvasY = kMessageTop; canvasY < kMessageBottom; canvasY += 2) {
                for (int dx = kStripNear; dx < kStripFar; dx += 2) {
                    int x = 0, y = 0;
                    e2e::canvasToWindow(*display, window, kCanvasMiddle + side * dx, canvasY, x, y);
                    points.push_back(shot.at(x, y));
                }
            }
        }
        return points;
    }
    // The share in percent of the points of one strip (0 left, 1 right) that differ.
    static int changedShare(const std::vector<datakit::Rgb>& a, const std::vector<datakit::Rgb>& b,
                            int side) {
        const std::size_t half = a.size() / 2;
        int changed = 0;
        for (std::size_t i = half * std::size_t(side); i < half * std::size_t(side + 1); ++i)
            changed += !e2e::nearColour(a[i], b[i]);
        return half ? int(100 * changed / int(half)) : 0;
    }
    // The message box: centred across the canvas, its one line of text 232 rows down.
    static constexpr int kCanvasMiddle = 400;
    static constexpr int kMessageTop = 214;
    static constexpr int kMessageBottom = 250;
    static constexpr int kStripNear = 60;
    static constexpr int kStripFar = 90;
    // Points of the two strips that may change between two captures of a still window, a
    // twentieth of them: a monster's figure may cross a strip.
    static constexpr int kStillPoints =
        2 * ((kMessageBottom - kMessageTop) / 2) * ((kStripFar - kStripNear) / 2) / 20;

    // The saved hero's record; a record of class -1 when the file does not read.
    CharacterRecord savedRecord() const {
        CharacterRecord record;
        record.heroClass = -1;
        readSavedRecord(record);
        return record;
    }
};

// A sturdy warrior goes from barrel to barrel on level 1 (of a seed with many barrels near the
// arrival), nearest first, and breaks each one that holds loot until one drops something (a
// barrel drops something one time in five or six); he picks that up, leaves through the game
// menu, and the save holds it.
TEST_F(ObjectsRunTest, OnLevelOneABrokenBarrelsDropIsPickedUpAndSaved) {
    choosesTime = true;
    Cell hero = sturdyWarriorOnLevelOne(0, {}, kBarrelSeed);
    ASSERT_GE(hero.x, 0);
    const std::int32_t goldBefore = savedGold();
    std::vector<std::uint32_t> kitSlots;
    for (const auto& entry : savedItems()) kitSlots.push_back(entry.first);

    const std::vector<Cell> barrels = lootBarrels();
    std::cout << barrels.size() << " barrels with loot on level 1 of seed " << levelSeed() << "\n";
    ASSERT_FALSE(barrels.empty()) << "level 1 of seed " << levelSeed() << " has no barrel";
    std::set<std::pair<int, int>> tried;
    BarrelDrop drop;
    Cell dropper;
    e2e::Clock clock;
    // Any barrel broken so far counts: one on the way may have taken a click.
    auto seekDrop = [&] {
        for (const Cell& broken : brokenBarrels()) {
            tried.insert({broken.x, broken.y});
            const std::vector<BarrelDrop> drops = droppedBy(broken);
            if (!drops.empty() && drop.cell.x < 0) {
                drop = drops.front();
                dropper = broken;
            }
        }
        return drop.cell.x >= 0;
    };
    while (!seekDrop() && clock.ms() < kBreakingBarrelsMs && e2e::running(pid) && !heroDied()) {
        // The nearest barrel not yet tried, by way.
        hero = heroCell();
        std::unique_ptr<Level> level = kitLevelOne(levelSeed());
        ASSERT_NE(level, nullptr);
        PathFinder finder(level->grid());
        Cell target;
        std::size_t steps = 0;
        for (const Cell& barrel : barrels) {
            if (tried.count({barrel.x, barrel.y})) continue;
            const std::vector<Cell> way = wayOn(*level, finder, hero, barrel);
            if (way.empty() && e2e::cellsApart(hero, barrel) > 1) continue;
            if (target.x < 0 || way.size() < steps) {
                target = barrel;
                steps = way.size();
            }
        }
        if (target.x < 0) break;
        tried.insert({target.x, target.y});
        breakBarrel(target);
    }
    seekDrop();
    std::cout << brokenBarrels().size() << " barrels broken in " << clock.ms() / 1000 << " s\n";
    ASSERT_GE(drop.cell.x, 0) << "no barrel of " << barrels.size() << " dropped anything after "
                              << brokenBarrels().size() << " were broken\n"
                              << log();
    std::cout << "the barrel at " << dropper.x << "," << dropper.y << " dropped " << drop.name
              << " (class " << drop.classCode << ") at " << drop.cell.x << "," << drop.cell.y
              << "\n";

    // Those still striking the hero would take the clicks meant for the drop.
    fightOffStrikers(20000);
    bool pickedUp = false;
    for (int attempt = 0; attempt < 3 && !pickedUp; ++attempt) {
        if (attempt > 0) fightOffStrikers(20000);
        hero = heroCell();
        pickedUp = pickUp(hero, drop.cell);
    }
    ASSERT_TRUE(pickedUp) << drop.name << " was not picked up\n" << log();
    exitThroughGameMenu();
    if (HasFatalFailure()) return;

    if (drop.classCode == GoldItem::kClassCode) {
        EXPECT_GT(savedGold(), goldBefore) << "the gold picked up is not in the save";
        return;
    }
    bool saved = false;
    std::string carried;
    for (const auto& [at, item] : savedItems()) {
        std::string name;
        item->name(name);
        carried += " " + name;
        const bool kit = std::find(kitSlots.begin(), kitSlots.end(), at) != kitSlots.end();
        // A scroll loaded from a save names no spell: the class tells it.
        saved |= !kit && item->classCode() == drop.classCode;
    }
    EXPECT_TRUE(saved) << drop.name << " is not in a new slot of the save:" << carried;
}

// A sturdy warrior, his mana emptied and his sword worn in his file, walks onto level 1 in new
// games until the level holds a shrine within reach whose outcome a save keeps; he uses it, its
// message shows over the level, and the save made as he leaves holds its outcome.
TEST_F(ObjectsRunTest, OnLevelOneAShrinesMessageShowsAndItsOutcomeIsSaved) {
    choosesTime = true;
    std::int32_t swordDurability = 0;
    std::size_t seed = 0;
    Cell hero = sturdyWarriorOnLevelOne(
        0,
        [&](ByteBuffer& file) {
            // No hero regains mana by himself: an empty pool stays empty until something fills it.
            file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
            CharacterRecord record = CharacterRecord::read(file);
            record.mana = 0;
            file.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
            record.write(file);
            // The sword worn down to a third.
            for (int slot = 0; slot < savelayout::kEquipmentSlotCount; ++slot) {
                const std::uint32_t at =
                    savelayout::sectionOffset(savelayout::kEquipmentSection) + kItemSlotSize * slot;
                std::unique_ptr<ITM_BASE> item = loadItemSlot(file, at);
                if (!item || item->baseId != e2e::kShortSword) continue;
                item->durability = std::max(1, item->maxDurability / 3);
                swordDurability = item->durability;
                file.setCursor(at);
                item->save(file);
            }
        },
        kShrineSeeds[seed]);
    ASSERT_GE(hero.x, 0);
    ASSERT_GT(swordDurability, 0) << "the warrior's sword is not in his file";
    const std::int32_t goldBefore = savedGold();

    // A level without such a shrine within reach (the level's build or its shrines' kinds have
    // changed) is left for the next seed's.
    PlacedShrine shrine = nearestSavedOutcomeShrine(hero);
    for (e2e::Clock clock;
         shrine.kind < 0 && seed + 1 < std::size(kShrineSeeds) && clock.ms() < kOtherSeedsMs;) {
        std::cout << "level 1 of seed " << levelSeed() << " has " << shrinesPlaced().size()
                  << " shrines, none within reach whose outcome a save keeps: a new game\n";
        hero = savedHeroOnANewLevelOne(kShrineSeeds[++seed]);
        if (HasFatalFailure() || hero.x < 0) return;
        shrine = nearestSavedOutcomeShrine(hero);
    }
    ASSERT_GE(shrine.kind, 0) << "no shrine within reach whose outcome a save keeps on level 1 of "
                              << seed + 1 << " seeds: choose seeds again (kShrineSeeds)";
    std::cout << "the " << BarrelShrineObject::shrineName(shrine.kind) << " SHRINE at "
              << shrine.cell.x << "," << shrine.cell.y << " on level 1 of seed " << levelSeed()
              << "\n";
    // Mana is still empty: the save made as he entered level 1 says so.
    ASSERT_EQ(savedRecord().mana, 0);

    // A few steps off, where the shrine shows clear of the hero's figure: a click on it, and he
    // walks up and uses it.
    ASSERT_TRUE(walkNear(shrine.cell, kClickFromSteps, 45000))
        << "the hero did not come near the shrine at " << shrine.cell.x << "," << shrine.cell.y
        << "\n"
        << log();
    fightOffStrikers(20000, 1500);
    // The strips as they stand before the shrine is used, once the pointer's move off the map
    // has shown and the hero stands still.
    run("xdotool mousemove --window " + std::to_string(window) + " 5 5");
    std::vector<datakit::Rgb> before;
    ASSERT_TRUE(e2e::waitUntilStill([&] { return messageStrips(); }, before, e2e::kScreenShowsMs,
                                    "the strips across the message box's rows", kStillPoints));
    const std::string used =
        "OBJECTS: The " + std::string(BarrelShrineObject::shrineName(shrine.kind)) + " SHRINE at " +
        std::to_string(shrine.cell.x) + "," + std::to_string(shrine.cell.y) + " is used.";
    ASSERT_TRUE(clickShrineUntil(shrine.cell, used, 4)) << log();
    run("xdotool mousemove --window " + std::to_string(window) + " 5 5");
    // Its message covers both strips while it shows (ten seconds).
    int left = 0, right = 0;
    e2e::waitUntil(
        [&] {
            const std::vector<datakit::Rgb> now = messageStrips();
            left = changedShare(before, now, 0);
            right = changedShare(before, now, 1);
            return left >= 50 && right >= 50;
        },
        5000, "the message box over both strips");
    std::cout << "the message box changed " << left << "% and " << right
              << "% of the strips left and right of the middle\n";
    EXPECT_GE(left, 50) << "no message box left of the middle: " << left << "% changed";
    EXPECT_GE(right, 50) << "no message box right of the middle: " << right << "% changed";

    exitThroughGameMenu();
    if (HasFatalFailure()) return;
    const CharacterRecord record = savedRecord();
    switch (shrine.kind) {
        case kCryptic:
        case kDivine:
        case kSpooky:
            EXPECT_GT(record.mana, 0) << "the mana restored is not in the save";
            break;
        case kEldritch: {
            int rejuvenation = 0;
            for (int pocket = 0; pocket < 2; ++pocket) {
                const std::unique_ptr<ITM_BASE> potion = savedItem(
                    savelayout::sectionOffset(savelayout::kBeltSection) + kItemSlotSize * pocket);
                rejuvenation += potion && potion->baseId == PotionItem::kRejuvenation;
            }
            EXPECT_EQ(rejuvenation, 2) << "the belt's potions are not rejuvenation in the save";
            break;
        }
        case kReligious: {
            bool repaired = false;
            for (const auto& carried : savedItems())
                if (carried.second->baseId == e2e::kShortSword)
                    repaired = carried.second->durability == carried.second->maxDurability;
            EXPECT_TRUE(repaired) << "the sword worn to " << swordDurability
                                  << " is not repaired in the save";
            break;
        }
        case kSpiritual:
            EXPECT_GT(savedGold(), goldBefore) << "the gold is not in the save";
            break;
        default:
            ADD_FAILURE() << "shrine kind " << shrine.kind << " leaves nothing in a save";
    }
}

}  // namespace
