// The hero's sections of a character image (record, spell levels, kill counts, quest log,
// waypoints, quick slots) filled from the input. Each input checks:
// - damage that would index past a table is refused, and nothing else is read then;
// - an accepted hero answers the formulas that index its class and spell tables;
// - what it saves loads again and saves the same bytes (the first save is the fixed point).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "HeroSectionsInput.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/CharacterRecord.h"
#include "hero/CharacterStats.h"
#include "hero/QuestLog.h"
#include "hero/QuickSlots.h"
#include "hero/WaypointList.h"

namespace {

using namespace savelayout;
using herosections::fillSections;
using herosections::kHeroSections;

struct Hero {
    CharacterStats stats;
    QuestLog quests;
    WaypointList waypoints;
    QuickSlots slots;

    // In the save manager's order: the record before the spell levels, the slots last.
    void load(ByteBuffer& image) {
        stats.loadRecord(image);
        stats.loadSpellLevels(image);
        stats.loadKillCounts(image);
        quests.load(image);
        waypoints.load(image);
        slots.bind(&stats);
        slots.load(image);
    }
    void save(ByteBuffer& image) const {
        image.clear();
        stats.saveRecord(image);
        stats.saveSpellLevels(image);
        stats.saveKillCounts(image);
        quests.save(image);
        waypoints.save(image);
        slots.save(image);
    }
};

void useFormulas(Hero& hero) {
    CharacterStats& s = hero.stats;
    volatile double sink = s.maxLife() + s.maxMana() + s.armourValue() + s.attackRating() +
                           s.blockChance() + s.criticalChance() + s.damageReduction(true);
    for (int spell = 0; spell < CharacterStats::kSpellCount; ++spell) sink = s.abilityValue(spell);
    for (int element = 11; element <= 14; ++element) sink = s.resistance(element);
    (void)sink;
    // The places and lines of every quest follow the loaded stages.
    std::vector<QuestState> listed;
    for (int d = 0; d < QuestLog::kDifficultyCount; ++d) {
        hero.quests.currentDifficulty = d;
        for (int q = 0; q < QuestLog::kQuestCount; ++q) {
            sink = hero.quests.questPlace(q).place + hero.quests.questTargetPlace(q).place;
        }
        for (int kind = 0; kind < 13; ++kind) hero.quests.listForNpc(kind, listed);
        hero.quests.listActive(listed);
    }
    hero.quests.currentDifficulty = 0;
    for (int side = 0; side < QuickSlots::kActiveCount; ++side) {
        if (!hero.slots.active[side]) abort();
    }
}

bool sameSections(const ByteBuffer& a, const ByteBuffer& b) {
    for (int section : kHeroSections) {
        const std::uint32_t at = sectionOffset(section);
        if (std::memcmp(a.data() + at, b.data() + at, kCharacterSectionSizes[section]) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ByteBuffer image(kCharacterFileSize, false);
    static ByteBuffer saved(kCharacterFileSize, false);
    static ByteBuffer again(kCharacterFileSize, false);
    fillSections(data, size, image);
    if (!heroSectionsDamage(image).empty()) return 0;

    Hero hero;
    hero.load(image);
    useFormulas(hero);
    hero.save(saved);

    Hero reloaded;
    reloaded.load(saved);
    reloaded.save(again);
    if (!sameSections(saved, again)) abort();
    return 0;
}
