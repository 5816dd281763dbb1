// A hero double that fills every saved section with values derived from a seed, and
// helpers that reset the process-wide records the save files touch.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "items/RecordItem.h"
#include "ports/GameOptions.h"
#include "saves/ItemRegistry.h"

namespace savetest {

// Asking this hero for starting items adds nothing to his inventory and is only counted, so the
// items a test finds on him come from fillHero or from a loaded file.
class TestHero : public Player {
  public:
    TestHero() = default;
    int startingItemsGiven = 0;

  protected:
    void giveStartingItems() override { ++startingItemsGiven; }
};

// A saved item whose bytes all depend on the seed (class code 2..15).
inline std::unique_ptr<ITM_BASE> makeItem(std::uint32_t seed) {
    RecordItem::Body body{};
    for (std::size_t i = 0; i < body.size(); ++i) {
        // Only the low byte is kept, so seeds 256 apart give the same body; the class code then
        // still differs. Seed 5 starts with 655 + 1 = 656, stored as 144, and each following byte
        // is 7 higher, wrapping at 256.
        body[i] = static_cast<std::uint8_t>((seed * 131 + i * 7 + 1) & 0xFF);
    }
    return std::make_unique<RecordItem>(static_cast<std::uint8_t>(2 + seed % 14), body);
}

// These objects outlive a single test, so without this the options, stamps and quick slots of one
// hero would still be there for the next.
inline void resetGlobals() {
    GameOptions::instance() = GameOptions{};
    ItemRegistry::instance().clear();
    PlayerController::instance().reset();
}

// Fills the hero, the quick slots, the registry and the options from the seed.
inline void fillHero(TestHero& hero, std::uint32_t seed, const std::string& name = "ARKANOS") {
    // The seed must stay small: above the int32 range s would turn negative, and the remainders
    // used below as indices would too.
    std::int32_t s = static_cast<std::int32_t>(seed);
    hero.name = name;
    CharacterStats& st = hero.stats;
    st.name = name;
    st.heroClass = s % 6;
    // Levels run from 1 to 60: seed 59 gives 60, seed 60 gives 1 again.
    st.base[CharacterStats::Level].value = 1 + s % 60;
    st.experience = 1000u + seed;
    st.nextLevelExperience = 2000u + seed;
    st.base[CharacterStats::Strength].value = 10 + s;
    st.base[CharacterStats::Magic].value = 20 + s;
    st.base[CharacterStats::Dexterity].value = 30 + s;
    st.base[CharacterStats::Vitality].value = 40 + s;
    // The five bonuses all differ, so two fields exchanged on the way through the file are
    // noticed.
    st.bonus[CharacterStats::Strength].value = 1;
    st.bonus[CharacterStats::Magic].value = 2;
    st.bonus[CharacterStats::Dexterity].value = 3;
    st.bonus[CharacterStats::Vitality].value = 4;
    st.bonus[CharacterStats::AllAttributes].value = 5;
    st.base[CharacterStats::FreePoints].value = 3 + s;
    // Quarters and halves are exact in binary, so these values can be compared for equality after
    // a load.
    st.life = 55.75 + s;
    st.mana = 12.5 + s;
    for (int i = 0; i < CharacterStats::kSpellCount; ++i) st.spells[i].level = (i * 3 + s) % 16;
    for (int i = 0; i < CharacterStats::kMonsterKindCount; ++i) st.killCounts[i] = i * 11 + s;
    for (int d = 0; d < QuestLog::kDifficultyCount; ++d) {
        for (int q = 0; q < QuestLog::kQuestCount; ++q) {
            QuestState& r = hero.quests.quests[d][q];
            // The countdown quest is built afresh on every load.
            if (q == 28) continue;
            static const int kStates[] = {0, 2, 4, 8, 16};
            // Adding the difficulty shifts the cycle, so a quest differs between neighbouring
            // difficulties: with seed 5, quest 0 gets state 0 in the first and 2 in the second.
            r.state = q == QuestLog::kFinalQuest ? 4 : kStates[(q + d + s) % 5];
            r.stage = q % 3 + d;
            r.extra = 1000 + q * d + s;
            // Quest 0 gets -1, which takes a negative number through the file.
            r.place = q - 1;
            r.level = (q + s) % 12;
            r.placeKind = 0;
        }
        for (int w = 0; w < WaypointList::kWaypointCount; ++w) {
            // Found and not found alternate, and each difficulty is the reverse of the one before
            // it.
            hero.waypoints.found[d][w] = (w + d + s) % 2 == 0;
        }
    }
    QuickSlots& qs = PlayerController::instance().quickSlots;
    qs.bind(&st);
    for (int i = 0; i < QuickSlots::kActiveCount; ++i) {
        // These are pointers into this hero's own skills, so he must live as long as the quick
        // slots are used.
        qs.active[i] = &st.skills[CharacterStats::kAttackSkill + i];
    }
    // Skills, spells and scrolls in turn, ids from the seed up, sides alternating.
    for (int i = 0; i < QuickSlots::kHotkeyCount; ++i) {
        const int id = i + s;
        // With seed 5 the first three keys take skill 5, spell 6 and scroll 7, each wrapped to the
        // length of its table.
        HeroAbility& entry = i % 3 == 0   ? st.skills[id % CharacterStats::kSkillCount]
                             : i % 3 == 1 ? st.spells[id % CharacterStats::kSpellCount]
                                          : st.scrolls[id % CharacterStats::kScrollCount];
        // Key and side are written before the entry is handed to bindHotkey, so they are in place
        // when it is bound.
        entry.hotkey = i + 1;
        entry.side = i % 2;
        qs.bindHotkey(&entry);
    }
    // Every item takes the next number, so the order of the calls below decides its bytes, and a
    // new call in the middle changes all items after it. Seed 5 gives the cursor item 5001 and the
    // first equipment slot 5002.
    std::uint32_t item = seed * 1000;
    PlayerInventory& inv = hero.inventory;
    inv.cursorItem = makeItem(++item);
    for (auto& slot : inv.equipment) slot = makeItem(++item);
    for (auto& slot : inv.spareWeapons) slot = makeItem(++item);
    inv.weaponSetSwapped = true;
    // Every second belt cell is left alone, so on a new hero filled and empty cells alternate and
    // a shifted position shows.
    for (std::size_t i = 0; i < inv.belt.size(); i += 2) inv.belt[i] = makeItem(++item);
    inv.backpack.clear();
    inv.backpack.place(makeItem(++item), 0, 0);
    inv.backpack.place(makeItem(++item), 3, 9);
    inv.backpack.place(makeItem(++item), 2, 4);
    for (int r = 0; r < itemdata::kCraftRecipeCount; ++r) {
        // One recipe in five is known; with seed 5 these are 0, 5, 10 and so on.
        hero.crafting.recipeKnown[r] = (r * 7 + s) % 5 == 0;
    }
    for (ItemGrid* grid : {&hero.crafting.workGrid, &hero.crafting.materialsGrid,
                           &hero.crafting.salvageGrid, &hero.crafting.storeGrid}) {
        grid->clear();
        grid->place(makeItem(++item), 0, 0);
        // The first and last cells of each grid are used, which catches rows and columns being
        // exchanged or cut short.
        grid->place(makeItem(++item), grid->rows() - 1, grid->columns() - 1);
    }
    for (std::size_t k = 0; k < hero.privateStash.size(); ++k) {
        hero.privateStash[k].clear();
        // The row follows the tab number and starts again after ten, so tab 11 has its item in row
        // 1.
        hero.privateStash[k].place(makeItem(++item), static_cast<int>(k % 10), 9);
    }
    for (std::size_t k = 0; k < hero.sharedStash.size(); ++k) {
        hero.sharedStash[k].clear();
        hero.sharedStash[k].place(makeItem(++item), 0, static_cast<int>(k));
        hero.sharedStash[k].place(makeItem(++item), 9, 9);
    }
    hero.townWalkIncrease = static_cast<std::int16_t>(s % 101);

    ItemRegistry& registry = ItemRegistry::instance();
    registry.clear();
    // Three to seven stamps, depending on the seed: 3 for seed 5, 5 for seed 7.
    for (std::uint32_t i = 0; i < 3 + seed % 5; ++i) {
        ItemIdentityStamp stamp;
        // The top bit is set, so the value survives only if all 32 bits are kept.
        stamp.reserved2 = 0xA0000000u + i;
        stamp.reserved1 = seed;
        stamp.entityId = 1000 + i;
        stamp.yearsSince1900 = 125;
        stamp.seconds = 59;
        stamp.dayOfYear = 300;
        stamp.hours = 23;
        stamp.minutes = static_cast<std::uint8_t>(i);
        registry.add(stamp);
    }

    GameOptions& o = GameOptions::instance();
    o.mixerEnabled = true;
    // The gains are whole nineteenths: 12, 5 and, for the sound, all 19.
    o.listenerGain = 12.0f / 19.0f;
    o.musicGain = 5.0f / 19.0f;
    o.soundGain = 1.0f;
    o.gammaLevel = 4 + s % 10;
    o.setZoomLevel(s % 20);
    o.screenShake = false;
    o.combatInfoText = true;
    o.movies = false;
    o.monsterOnHitEffects = s % 2 == 0;
    o.tradeStashTab = 7;
    o.tradeStashGroup = 0;
    o.messageBoxX = 123;
    o.messageBoxY = 456;
    o.rendererOption = 0;  // nothing in the game sets another
    o.privateStashTab = 34;
    o.privateStashGroup = 3;
}

}  // namespace savetest
