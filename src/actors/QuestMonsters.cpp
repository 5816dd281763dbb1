// The Butcher's abilities, line and quest, and the quest of AI kind 24.
#include "actors/QuestMonsters.h"

#include "actors/MonsterServices.h"
#include "hero/QuestLog.h"
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/MapHero.h"

// Ties the deaths of two monsters to the hero's quests through dropLoot. The Butcher makes his
// ordinary drop first and then settles his quests; the other advances quest 1 and fires a level
// event before its ordinary drop. Both still drop loot when there is no hero.
ButcherMonster::ButcherMonster(std::int32_t type, TilePoint cell) : Monster(type, cell) {
    abilities |= actors::ability::Bloodlust;
    hitFlags |= 0x100;
    // Bit 1 keeps placement from adding random abilities to him.
    switch (difficulty()) {
        case 0:
            abilities |= 1;
            break;
        case 1:
            abilities |= actors::ability::Haste | 1;
            break;
        case 2:
            abilities |= actors::ability::ExtraStrong | actors::ability::Haste | 1;
            break;
        default:
            break;
    }
}

void ButcherMonster::alertNeighbours() {
    MonsterServices::current().playMonsterSpeech(0);
}

void ButcherMonster::dropLoot() {
    Monster::dropLoot();
    MapHero* h = hero();
    // Once quest 3 is done, another death gives no second item and leaves quest 2 alone too.
    if (!h || (h->questState(3) & QuestLog::kDone)) return;
    MonsterServices::current().giveQuestItem(location, 3);
    h->advanceQuest(3);
    h->completeQuest(3);
    h->completeQuest(2);
}

void AiKind24Monster::dropLoot() {
    if (MapHero* h = hero()) h->advanceQuest(1);
    // Independent of the hero: the event fires even when there is none.
    if (level_ && level_->events()) level_->events()->fire(13);
    Monster::dropLoot();
}
