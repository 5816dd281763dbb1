// What each quest reward is made of: the unique item of normal difficulty, the rare item of a
// level and kinds on the harder ones, or the book, potion or quest item the reward always is.
#pragma once
#include <cstdint>

struct RewardRequest {
    enum class Kind {
        None,             // the code gives nothing
        Unique,           // unique item `id`
        Rare,             // a rare item of `level` whose base is one of `kinds`
        AnyRare,          // a rare item of `level` of any kind
        RandomSpellBook,  // a spell book of book level 1 to `level`
        SpellBook,        // the book of spell `id`
        Potion,           // the potion of base `id`
        QuestItem,        // the quest item of base `id`
    };
    Kind kind = Kind::None;
    int id = 0;
    int level = 0;
    std::int32_t kinds = 0;
};

// The reward of a code on a difficulty (0 normal .. 3) for a hero of a class; the variant picks
// the level of code 17 and the sub-reward of codes 13 and 22.
RewardRequest rewardRequest(int rewardCode, int variant, int difficulty, int heroClass);
