// The play of the played heroes: each kill's experience and count through the hero's stats,
// each spoil made by the item code and picked up as the hero picks up what he walks over.
#include "playedheroes/PlayedHeroes.h"

#include <algorithm>
#include <cstdio>

#include "common/Random.h"
#include "hero/ExperienceTable.h"
#include "hero/Player.h"
#include "itemdata/ItemBaseTable.h"
#include "items/LootManager.h"

namespace playedheroes {

namespace {

// Spoils as an ordinary monster drops them: cursed affixes allowed, on the ground.
constexpr DropQuality kOrdinaryMonster = 2;
constexpr CreationFlags kDropFlags = creation::kCursedAffixesAllowed;
// Enough tries to find a spoil of a kind that is worn, or fits, every time.
constexpr int kTries = 400;

using Slot = PlayerInventory::EquipSlot;
namespace kind = itemdata::kind;

// The slots the spoils are worn in, with the kinds each takes (the hands keep the kit's).
struct WornKinds {
    Slot slot;
    std::int32_t kinds;
};
constexpr WornKinds kWornKinds[] = {
    {PlayerInventory::kArmour, kind::kLightArmour | kind::kMail | kind::kPlate},
    {PlayerInventory::kHelm, kind::kHelm},
    {PlayerInventory::kRing1, kind::kRing},
    {PlayerInventory::kRing2, kind::kRing},
    {PlayerInventory::kAmulet, kind::kAmulet},
    {PlayerInventory::kBelt, kind::kBelt},
};
constexpr std::int32_t kSpareWeaponKinds = kind::kOneHandedSword | kind::kOneHandedMace;

// The attribute points, spent by turns.
constexpr CharacterStats::StatId kAttributeTurns[] = {
    CharacterStats::Strength, CharacterStats::Vitality, CharacterStats::Dexterity,
    CharacterStats::Strength, CharacterStats::Magic};

class Play {
  public:
    Play(Player& hero, const Plan& plan) : hero_(hero), plan_(plan) {}

    // Kills that take the hero to the plan's level, picking up what they drop where it fits.
    void gainLevels() {
        while (stats().level() < plan_.level) {
            kill();
            ItemPtr spoil = spoilOfKill();
            pickUp(spoil);
        }
    }

    // The quests the levels reached open, taken and done by turns; the waypoints found on
    // the way down.
    void doQuests() {
        const int deepest = std::min(stats().level() / 2 + 1, 16);
        hero_.quests.activate(deepest, stats().level());
        for (int id = 0; id < QuestLog::kQuestCount; ++id) {
            if (!hero_.quests.isAvailable(id)) continue;
            hero_.quests.start(id);
            if (id % 3 == 0) hero_.quests.complete(id);
            if (id % 3 == 1) hero_.quests.advance(id);
        }
        for (int levelNumber = 2; levelNumber <= deepest; levelNumber += 2) {
            hero_.waypoints.discover(levelNumber);
        }
    }

    // Spoils of each worn kind until one is worn in its slot; a spare weapon set swapped in.
    void wearSpoils() {
        for (const WornKinds& worn : kWornKinds) {
            for (int t = 0; t < kTries && !inventory().equipment[worn.slot]; ++t) {
                kill();
                ItemPtr spoil = spoilOfKinds(worn.kinds);
                pickUp(spoil);
            }
        }
        if (!inventory().swapWeaponSets()) return;
        for (int t = 0; t < kTries && !inventory().equipment[PlayerInventory::kMainHand]; ++t) {
            kill();
            ItemPtr spoil = spoilOfKinds(kSpareWeaponKinds);
            pickUp(spoil);
        }
        inventory().swapWeaponSets();
    }

    // Potions and scrolls until the belt has no empty pocket.
    void fillBelt() {
        for (int t = 0; t < kTries && inventory().findEmptyBeltPocket() >= 0; ++t) {
            kill();
            ItemPtr spoil = t % 3 == 2 ? loot().randomScroll(monsterLevel())
                                       : loot().randomPotion(monsterLevel(), 0);
            pickUp(spoil);
        }
    }

    // Spoils until the bag has no free cell and the plan's count went to the stash; the
    // last holes of the bag take rings, which fit any.
    void fillBagAndStash() {
        for (int t = 0; t < 20 * kTries && (bagFree() > 0 || stashed_ < plan_.stashedItems); ++t) {
            kill();
            ItemPtr spoil = spoilOfKill();
            if (!pickUp(spoil) && stashed_ < plan_.stashedItems) stash(spoil);
        }
        for (int t = 0; t < kTries && bagFree() > 0; ++t) {
            ItemPtr ring = spoilOfKinds(kind::kRing);
            pickUp(ring);
        }
    }

    bool bagFull() const { return bagFree() == 0; }
    bool beltFull() const { return hero_.inventory.findEmptyBeltPocket() < 0; }
    int stashed() const { return stashed_; }
    int worn() const {
        int count = 0;
        for (const auto& item : hero_.inventory.equipment) count += item ? 1 : 0;
        for (const auto& item : hero_.inventory.spareWeapons) count += item ? 1 : 0;
        return count;
    }

  private:
    CharacterStats& stats() { return hero_.stats; }
    PlayerInventory& inventory() { return hero_.inventory; }
    LootManager& loot() { return LootManager::instance(); }
    int bagFree() const { return hero_.inventory.backpack.freeCellCount(); }
    int monsterLevel() const { return hero_.stats.level() + 1; }

    // A monster a level above the hero: a tenth of a level's experience, its kind counted, the
    // points of a level gained spent.
    void kill() {
        const int level = stats().level();
        const auto worth = (experience::levelEnd(level) - experience::levelEnd(level - 1)) / 10;
        stats().addExperience(monsterLevel(), static_cast<std::int32_t>(std::max(worth, 20u)));
        ++stats().killCounts[static_cast<std::size_t>(kills_ * 7 % 40)];
        ++kills_;
        while (stats().canSpendAttributePoints()) {
            const auto turn = static_cast<std::size_t>(spent_++) % std::size(kAttributeTurns);
            if (!stats().spendAttributePoint(kAttributeTurns[turn])) {
                stats().spendAttributePoint(CharacterStats::Vitality);
            }
        }
    }

    // An item, a potion, gold or a scroll, by turns as the kills come.
    ItemPtr spoilOfKill() {
        switch (kills_ % 4) {
            case 0:
                return loot().randomItemOfLevel(monsterLevel(), kOrdinaryMonster, kDropFlags);
            case 1:
                return loot().randomPotion(monsterLevel(), 0);
            case 2: {
                const int draw = crt::rand();
                const std::int32_t amount = 3 * monsterLevel() + draw % (9 * monsterLevel());
                return loot().createGoldPile(amount, 0);
            }
            default:
                return loot().randomScroll(monsterLevel());
        }
    }

    ItemPtr spoilOfKinds(std::int32_t kinds) {
        return loot().randomItemOfLevelAlt(kinds, monsterLevel(), kOrdinaryMonster, kDropFlags);
    }

    // Picked up as the hero walks over it, worn when a slot of its kind is free; false (the
    // item left) when it does not fit.
    bool pickUp(ItemPtr& item) {
        if (!item) return true;
        const int code = inventory().autoPlaceItem(false, true, item).code;
        return code == PlayerInventory::kPickedUp || code == PlayerInventory::kMerged;
    }

    // Carried to the stash: a shared page and a private one by turns, the first with room.
    void stash(ItemPtr& item) {
        if (!item) return;
        const bool shared = stashed_ % 2 == 0 || plan_.privatePages == 0;
        std::vector<ItemGrid>& pages = shared ? hero_.sharedStash : hero_.privateStash;
        const int count = shared ? plan_.sharedPages : plan_.privatePages;
        for (int page = 0; page < count; ++page) {
            GridCell cell;
            ItemGrid& grid = pages[static_cast<std::size_t>(page)];
            if (grid.findFreeSpot(*item, cell) && grid.placeItem(item, cell)) {
                ++stashed_;
                return;
            }
        }
    }

    Player& hero_;
    const Plan& plan_;
    int kills_ = 0;
    int spent_ = 0;
    int stashed_ = 0;
};

bool refused(const char* what, const Plan& plan) {
    std::fprintf(stderr, "playedheroes: %s of %s refused\n", what, plan.name);
    return false;
}

bool playHero(const Plan& plan, int slot) {
    crt::srand(plan.seed);
    Player& hero = Player::instance();
    hero.setUp(plan.name, {plan.heroClass + 1, slot});
    hero.giveStartingItems();
    // The new hero: its slot claimed, a character-only save.
    if (!hero.save()) return refused("the new hero's save", plan);
    Play play(hero, plan);
    play.gainLevels();
    play.doQuests();
    play.wearSpoils();
    play.fillBelt();
    play.fillBagAndStash();
    if (!play.bagFull() || !play.beltFull() || play.stashed() < plan.stashedItems) {
        return refused("a full bag, belt and stash", plan);
    }
    // The save in play: the hero and the shared stash.
    if (!hero.save()) return refused("the save after play", plan);
    std::printf("%s: class %d, level %d, %d items worn, bag and belt full, %d stashed\n", plan.name,
                plan.heroClass, hero.stats.level(), play.worn(), play.stashed());
    return true;
}

}  // namespace

const std::vector<Plan>& plans() {
    // A few minutes of play, an evening's, and a long game's; the shared stash passes from each
    // to the next, as it does between the heroes of one save folder.
    static const std::vector<Plan> kPlans = {
        {"SHORTPLAY", 0, 6, 8, 1, 1, 11},
        {"EVENING", 2, 16, 30, 3, 2, 22},
        {"LONGGAME", 5, 28, 70, 6, 5, 33},
    };
    return kPlans;
}

bool playAll() {
    const std::vector<Plan>& all = plans();
    for (std::size_t slot = 0; slot < all.size(); ++slot) {
        if (!playHero(all[slot], static_cast<int>(slot))) return false;
    }
    // Each chosen again from the hero list: its files load.
    for (std::size_t slot = 0; slot < all.size(); ++slot) {
        Player& hero = Player::instance();
        hero.setUp(all[slot].name, {all[slot].heroClass + 7, static_cast<int>(slot)});
        if (!hero.save()) return refused("the load", all[slot]);
    }
    return true;
}

}  // namespace playedheroes
