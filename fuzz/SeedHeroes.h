// Heroes of every class as a long game leaves them, saved by the game's own save manager: the
// seed writers of the fuzz targets that read save files start from them.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ByteBuffer.h"
#include "common/Random.h"
#include "common/SaveLayout.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "hero/StartingKit.h"
#include "items/GemItem.h"
#include "items/LootManager.h"
#include "items/RecipeItem.h"
#include "platform/AtomicFile.h"
#include "ports/GameOptions.h"
#include "saves/SaveManager.h"

namespace seedheroes {

// A fresh folder under /tmp as the working folder while seeds are saved, removed at the end;
// the game's generator seeded, and saves not flushed to disk.
class WorkFolder {
  public:
    WorkFolder() {
        char path[] = "/tmp/korvanth-save-seeds-XXXXXX";
        if (!mkdtemp(path) || chdir(path) != 0) abort();
        path_ = path;
        platform::setDiskSync(false);
        crt::srand(1);
    }
    ~WorkFolder() {
        if (chdir("/") != 0) abort();
        std::filesystem::remove_all(path_);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

  private:
    std::string path_;
};

inline void writeSeed(const std::string& folder, const std::string& name,
                      const std::vector<std::uint8_t>& bytes) {
    FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) abort();
    std::fclose(f);
}

class SeedHero : public Player {
  public:
    SeedHero() = default;
};

// Puts the item in the grid's first free spot; an item that finds none is left out, as the
// seeds need only some of them.
inline void stow(ItemGrid& grid, ItemPtr item) {
    GridCell cell;
    if (item && grid.findFreeSpot(*item, cell)) grid.placeItem(item, cell);
}

// What a hero gathers in a long game: a level, spells, kills, quests, waypoints, recipes,
// hotkeys, items of every kind in the stashes and on the crafting bench, options set.
inline void furnish(SeedHero& hero, int heroClass) {
    CharacterStats& stats = hero.stats;
    stats.base[CharacterStats::Level].value = 10 + 8 * heroClass;
    stats.base[CharacterStats::FreePoints].value = 5;
    for (int spell = 1; spell < 20; spell += 3) stats.spells[spell].level = spell % 15;
    for (int kind = 0; kind < 150; kind += 7) stats.killCounts[kind] = kind * 3;
    for (int quest = 0; quest < 30; quest += 4) {
        hero.quests.setState(quest, 2 << (quest % 4));
        hero.quests.setStage(quest, quest % 3);
    }
    for (int waypoint = 0; waypoint < 9; waypoint += 2) hero.waypoints.found[0][waypoint] = true;
    for (int recipe = heroClass; recipe < itemdata::kCraftRecipeCount; recipe += 11) {
        hero.crafting.learn(recipe);
    }
    QuickSlots& slots = PlayerController::instance().quickSlots;
    slots.bind(&stats);
    slots.hotkeys[0] = &stats.spells[1];
    slots.hotkeys[3] = &stats.skills[2];

    LootManager& loot = LootManager::instance();
    const CreationFlags flags = creation::kFullDurability | creation::kIdentified;
    const int level = 5 + 6 * heroClass;
    stow(hero.privateStash[0], loot.createUniqueItem(heroClass * 30, flags));
    stow(hero.privateStash[0], loot.createSetItem(heroClass * 15, flags));
    stow(hero.privateStash[0], loot.randomMagicItem(level, flags));
    stow(hero.privateStash[49], loot.createRareItemByLevel(level, flags));
    stow(hero.privateStash[49], loot.randomSpellBook(level, flags));
    stow(hero.sharedStash[0], loot.randomEquipment(level, flags));
    stow(hero.sharedStash[9], loot.randomPotion(level, flags));
    stow(hero.sharedStash[9], loot.createGoldPile(1234, flags));
    stow(hero.inventory.backpack, loot.randomScroll(level));
    stow(hero.inventory.backpack, loot.randomElixir(flags));
    ItemPtr base = loot.randomEquipment(level, flags);
    if (base) stow(hero.crafting.workGrid, loot.createCraftedItem(141, base.get()));
    stow(hero.crafting.materialsGrid, std::make_unique<GemItem>(18, 1, 24));
    stow(hero.crafting.storeGrid, std::make_unique<GemItem>(24, 1, 100));
    stow(hero.crafting.salvageGrid, loot.randomMagicItem(level, flags));
    stow(hero.crafting.salvageGrid, std::make_unique<RecipeItem>(13, 1));

    GameOptions& o = GameOptions::instance();
    o.gammaLevel = 3 + heroClass;
    o.setZoomLevel(heroClass * 3);
    o.screenShake = heroClass % 2 == 0;
    o.movies = heroClass % 3 == 0;
    o.tradeStashTab = static_cast<std::int8_t>(heroClass);
    o.privateStashTab = static_cast<std::int8_t>(7 * heroClass);
    o.privateStashGroup = static_cast<std::int8_t>(7 * heroClass / GameOptions::kStashTabsPerPage);
    o.messageBoxX = static_cast<std::int16_t>(100 + 50 * heroClass);
    o.messageBoxY = 300;
    hero.townWalkIncrease = static_cast<std::int16_t>(20 * (heroClass % 6));
}

// A new hero of the class saved as the game saves one: its kit and a character-only save, then
// (furnished) the full save with the shared stash. The files lie in the working folder's
// "Data/player_save"; their images go to the buffers.
inline void saveHero(int heroClass, bool furnished, ByteBuffer& character, ByteBuffer& stash) {
    std::filesystem::remove_all("Data/player_save");
    SeedHero hero;
    hero.setUp("SEED" + std::to_string(heroClass), {heroClass + 1, 0});
    giveStartingKit(hero.inventory, hero.stats, heroClass);
    SaveManager manager;
    if (!manager.saveHero(hero)) abort();
    if (furnished) furnish(hero, heroClass);
    if (!manager.saveHero(hero)) abort();
    if (!character.loadFile("Data\\player_save\\save0.chr") ||
        !stash.loadFile("Data\\player_save\\shared.box")) {
        abort();
    }
}

}  // namespace seedheroes
