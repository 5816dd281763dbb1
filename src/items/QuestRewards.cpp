// The quest rewards: a unique item on normal difficulty, a rare item of the same kind later, and
// the few rewards that are the same item on every difficulty.
#include "items/QuestRewards.h"

namespace {

using Kind = RewardRequest::Kind;

// A reward: a unique item on normal, a rare of a kind and level on the harder difficulties.
struct UniqueOrRare {
    int code;
    int uniqueId;
    std::int32_t kindMask;
    int perDifficulty;
    int levelBase;
};

// Reward 26 on normal is this game's choice of unique: the blade the harder difficulties replace
// with a rare one-handed sword.
constexpr UniqueOrRare kRewards[] = {
    {1, 3, 0x40, 15, 17},   {3, 110, 0x400, 15, 18}, {4, 34, 0x1, 15, 22},
    {6, 29, 0x1, 16, 14},   {8, 44, 0xE, 16, 23},    {9, 1, 0x40, 16, 14},
    {11, 16, 0x80, 15, 20}, {18, 75, 0x800, 15, 29}, {20, 17, 0x80, 15, 30},
    {25, 35, 0x1, 15, 33},  {26, 75, 0x800, 15, 37},
};

constexpr int kSpectralElixir = 14, kAbandonedGodSymbol = 145, kShadowfang = 142;
constexpr int kInfravision = 43, kGolem = 24;
constexpr int kLightforge = 118;

// The kinds of the class rewards by hero class 0..5; 0 for any other class.
std::int32_t classKinds(int heroClass) {
    static constexpr std::int32_t kKinds[6] = {0x8, 0x100, 0x200, 0x400, 0x200, 0x800};
    return heroClass >= 0 && heroClass < 6 ? kKinds[heroClass] : 0;
}

std::int32_t lightforgeKinds(int heroClass) {
    static constexpr std::int32_t kKinds[6] = {0x2800, 0x100, 0x200, 0x5500, 0x200, 0x2800};
    return heroClass >= 0 && heroClass < 6 ? kKinds[heroClass] : 0;
}

RewardRequest rare(int level, std::int32_t kinds) {
    if (kinds == 0) return {};
    return {Kind::Rare, 0, level, kinds};
}

}  // namespace

RewardRequest rewardRequest(int rewardCode, int variant, int difficulty, int heroClass) {
    const int d = difficulty;
    for (const UniqueOrRare& r : kRewards) {
        if (r.code != rewardCode) continue;
        if (d == 0) return {Kind::Unique, r.uniqueId, 0, 0};
        return rare(r.perDifficulty * d + r.levelBase, r.kindMask);
    }
    switch (rewardCode) {
        case 5:
            return {Kind::AnyRare, 0, 20 * d + 7, 0};
        case 12:
            if (d == 0) return {Kind::RandomSpellBook, 0, 10, 0};
            return rare(15 * d + 25, 0x200);
        case 13:
            return {Kind::SpellBook, variant != 0 ? kInfravision : kGolem, 0, 0};
        case 16:
            return {Kind::Potion, kSpectralElixir, 0, 0};
        case 17:
            return rare(variant, classKinds(heroClass));
        case 19:
            return {Kind::QuestItem, kAbandonedGodSymbol, 0, 0};
        case 22:
            if (variant == 1) return {Kind::QuestItem, kShadowfang, 0, 0};
            if (variant != 6) return {};
            if (d == 0) return {Kind::Unique, kLightforge, 0, 0};
            return rare(15 * d + 32, lightforgeKinds(heroClass));
        default:
            return {};
    }
}
