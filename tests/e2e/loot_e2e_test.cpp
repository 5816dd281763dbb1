// The real program on the data kit: the monsters a warrior kills on level 1 drop gold and items
// on free floor cells around them; ALT shows their labels; a picked-up magic item is in the save
// made as the hero leaves through the game menu, with its affixes, and loads from there the
// same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CarryRun.h"
#include "Waits.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "items/GoldItem.h"
#include "items/ItemLoader.h"
#include "items/MagicItem.h"
#include "items/RareItem.h"
#include "world/TileGrid.h"

namespace {

using e2e::Cell;

struct Landed {
    std::string name;
    int classCode = 0;
    Cell cell;
};

class LootRunTest : public e2e::CarryRun {
  protected:
    // The items the log saw land since level 1 was built.
    std::vector<Landed> landed() const {
        std::string text = logSinceLevelOne();
        const std::regex line("ITEM: ([^\\n]*) \\(class ([0-9]+)\\) lands at ([0-9]+),([0-9]+)\\.");
        std::vector<Landed> items;
        for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
            items.push_back(
                {(*it)[1], std::stoi((*it)[2]), {std::stoi((*it)[3]), std::stoi((*it)[4])}});
        }
        return items;
    }

    // The colours of a capture in a box of the window.
    static std::vector<datakit::Rgb> boxColours(const e2e::WindowCapture& shot, int left, int top,
                                                int width, int height) {
        std::vector<datakit::Rgb> colours;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) colours.push_back(shot.at(x, y));
        return colours;
    }
};

// Whether an item of that class carries magic affixes: a magic or a rare one.
bool magicClass(int classCode) {
    return classCode == MagicItem::kClassCode || classCode == RareItem::kClassCode;
}

// Whether a loaded item of a magic class has an affix.
bool hasAffix(const ITM_BASE& item) {
    if (item.classCode() == MagicItem::kClassCode) {
        const auto& magic = static_cast<const MagicItem&>(item);
        return magic.prefix().present() || magic.suffix().present();
    }
    const auto& rare = static_cast<const RareItem&>(item);
    for (const AffixSlot& slot : rare.prefixes())
        if (slot.present()) return true;
    for (const AffixSlot& slot : rare.suffixes())
        if (slot.present()) return true;
    return false;
}

// A seed of level 1 on the kit on NIGHTMARE with a unique monster 18 steps from the arrival and
// few monsters around it (13 within 20 steps, 18 within 30); any level's leaders are sought
// out, should a change to the level's build move them.
constexpr std::uint32_t kLeaderNearSeed = 1797459018;

// A sturdy warrior, raised in his saved file and NIGHTMARE opened to him there, seeks out the
// unique monsters that lead packs on level 1 of that difficulty (NORMAL's level 1 has none:
// its monsters drop an item one kill in fourteen, a magic one one kill in fifty), kills them
// and whatever comes for him on the way, until a magic item lies and gold fell: a unique
// monster drops gold and at least one item, and every item of its drop is magic or better.
TEST_F(LootRunTest, KilledMonstersDropLootThatIsPickedUpAndSaved) {
    constexpr int kNightmare = 1;
    // The killing ends as soon as both lie; a loaded machine slows the fights, not the drops.
    constexpr int kKillingMs = 240000;
    choosesTime = true;
    Cell hero = sturdyWarriorOnLevelOne(kNightmare, {}, kLeaderNearSeed);
    ASSERT_GE(hero.x, 0);
    std::unique_ptr<Level> level = kitLevelOne(levelSeed());
    ASSERT_NE(level, nullptr);
    std::vector<std::uint32_t> kitSlots;
    for (const auto& entry : savedItems()) kitSlots.push_back(entry.first);

    // Only what still lies counts: a walk over a dropped item takes it.
    auto lying = [&](const Landed& item) {
        for (const Cell& cell : itemsLying())
            if (cell.x == item.cell.x && cell.y == item.cell.y) return true;
        return false;
    };
    auto magicLies = [&] {
        for (const Landed& item : landed())
            if (magicClass(item.classCode) && lying(item)) return true;
        return false;
    };
    auto goldFell = [&] {
        for (const Landed& item : landed())
            if (item.classCode == GoldItem::kClassCode) return true;
        return false;
    };
    e2e::Clock killing;
    const int kills = killLeadersUntil([&] { return magicLies() && goldFell(); }, kKillingMs);
    std::cout << kills << " kills in " << killing.ms() / 1000 << " s on level 1 of seed "
              << levelSeed() << ", " << leaderCells.size() << " leaders placed, "
              << leadersAlive().size() << " alive\n";
    const std::vector<Landed> items = landed();
    for (const Landed& item : items)
        std::cout << "  " << item.name << " (class " << item.classCode << ") at " << item.cell.x
                  << "," << item.cell.y << "\n";
    ASSERT_TRUE(magicLies()) << "no magic item lies after " << kills << " kills\n" << log();

    // Gold and items, each on a floor cell of its own.
    EXPECT_TRUE(goldFell()) << "no gold fell";
    std::vector<Cell> twice;
    itemsLying(&twice);
    for (const Cell& cell : twice)
        ADD_FAILURE() << "an item came to lie on another at " << cell.x << "," << cell.y;
    for (const Landed& item : items) {
        EXPECT_TRUE(level->grid().isCellFree(item.cell.x, item.cell.y, kCellSolid))
            << item.name << " in a wall at " << item.cell.x << "," << item.cell.y;
    }

    // Those still striking the hero are fought off first: they would take the clicks meant
    // for the item. Then the magic item lying nearest him.
    fightOffStrikers(30000);
    hero = heroCell();
    const Landed* chosen = nullptr;
    auto distance = [&](const Landed& item) { return e2e::cellsApart(item.cell, hero); };
    for (const Landed& item : items)
        if (magicClass(item.classCode) && lying(item) &&
            (!chosen || distance(item) < distance(*chosen)))
            chosen = &item;
    ASSERT_NE(chosen, nullptr) << "the magic items were taken while the hero fought\n" << log();

    // ALT shows the label over it, once the hero has come near enough to see it: a striker
    // may have led him away.
    int x = 0, y = 0;
    windowPoint(hero, chosen->cell, 0, x, y);
    if (!onMap(x, y)) {
        walkIntoView(hero, chosen->cell);
        hero = heroCell();
        windowPoint(hero, chosen->cell, 0, x, y);
    }
    if (onMap(x, y)) {
        // The pointer leaves for the window's corner, and with it any label shown under it:
        // the place without labels is what it shows once it stands still.
        run("xdotool mousemove --window " + std::to_string(window) + " 5 5");
        const auto place = [&] {
            return boxColours(e2e::WindowCapture(display->get(), window), x - 60, y - 50, 120, 50);
        };
        std::vector<datakit::Rgb> plain;
        e2e::waitForStill(place, plain, e2e::kScreenShowsMs, "the item's place");
        run("xdotool keydown alt");
        int changed = 0;
        EXPECT_TRUE(e2e::waitUntil(
            [&] {
                const std::vector<datakit::Rgb> labelled = place();
                return (changed = int(labelled.size()) - e2e::nearPoints(plain, labelled)) > 100;
            },
            e2e::kScreenShowsMs, "the item's label while ALT is held"))
            << "no label over " << chosen->name << " at " << chosen->cell.x << ","
            << chosen->cell.y << ": " << changed << " pixels changed";
        run("xdotool keyup alt");
    } else {
        ADD_FAILURE() << chosen->name << " at " << chosen->cell.x << "," << chosen->cell.y
                      << " is out of view of " << hero.x << "," << hero.y;
    }

    // A click on it: the hero walks there and takes it. A monster that comes meanwhile is
    // fought off and the item clicked again; one taken on the way counts.
    const std::string takenLine = "WORLD: an item is picked up at " +
                                  std::to_string(chosen->cell.x) + "," +
                                  std::to_string(chosen->cell.y) + ".";
    const int takenBefore = e2e::countOf(log(), takenLine);
    bool pickedUp = false;
    for (int attempt = 0; attempt < 3 && !pickedUp; ++attempt) {
        if (attempt > 0) fightOffStrikers(20000);
        hero = heroCell();
        pickedUp = e2e::countOf(log(), takenLine) > takenBefore || pickUp(hero, chosen->cell);
    }
    ASSERT_TRUE(pickedUp) << chosen->name << " was not taken\n" << log();
    // The game menu's EXIT GAME saves the hero as the program ends.
    exitThroughGameMenu();
    if (HasFatalFailure()) return;

    ByteBuffer file(savelayout::kCharacterFileSize, true);
    ASSERT_TRUE(file.loadFile(dir.file(e2e::kHeroFile)));
    // The new item of its class in the save; of its name, should more be new.
    const ITM_BASE* taken = nullptr;
    std::uint32_t slot = 0;
    std::string saved;
    const auto carried = savedItems();
    for (const auto& [at, item] : carried) {
        std::string name;
        item->name(name);
        saved += " " + name + " (class " + std::to_string(item->classCode()) + ")";
        const bool kit = std::find(kitSlots.begin(), kitSlots.end(), at) != kitSlots.end();
        if (kit || item->classCode() != chosen->classCode) continue;
        if (taken && name != chosen->name) continue;
        taken = item.get();
        slot = at;
    }
    ASSERT_NE(taken, nullptr) << chosen->name << " is not in a new slot of the save:" << saved;
    EXPECT_TRUE(hasAffix(*taken)) << chosen->name << " was saved without its affixes";
    // Loaded from the save, it is saved again byte for byte.
    ByteBuffer again(kItemSlotSize, false);
    taken->save(again);
    EXPECT_TRUE(std::equal(again.data(), again.data() + kItemSlotSize, file.data() + slot))
        << chosen->name << " changed on its way through the save";
}

}  // namespace
