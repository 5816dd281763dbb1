// A hero as the hero list starts it through the game manager: its first class skill, the game's
// difficulty in its stats and on its level entry, and its quick slots with the charged staff.
#include <cstdint>
#include <vector>

#include "app/ContainerFixture.h"
#include "hero/CarriedRegistry.h"
#include "hero/HeroSaver.h"
#include "hero/ItemCharges.h"
#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "hero/PlayerInventory.h"
#include "saves/SaveManager.h"

namespace {

class NewHeroStartTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        startAtTitle();
        game = &GameManager::instance();
    }

    // As the hero selection does: the difficulty first, then the new hero.
    Player& startNew(std::int32_t classIndex, std::int32_t difficulty) {
        game->reset();
        game->chooseDifficulty(difficulty);
        game->startNewHero(0, classIndex, "NEW");
        return Player::instance();
    }

    GameManager* game = nullptr;
};

TEST_F(NewHeroStartTest, EveryClassStartsWithItsFirstSkillDifficultyAndBoundSlots) {
    // The first class skill is skill 5 x class where its row makes it available: classes 0..3.
    struct Case {
        std::int32_t classIndex;
        std::int32_t firstSkillLevel;
    };
    const Case cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classIndex);
        Player& hero = startNew(c.classIndex, 2);
        CharacterStats& stats = hero.stats;
        EXPECT_EQ(stats.skills[std::size_t(5 * c.classIndex)].level, c.firstSkillLevel);
        EXPECT_EQ(stats.difficulty, 2);
        QuickSlots& slots = PlayerController::instance().quickSlots;
        EXPECT_EQ(slots.boundStats(), &stats);
        EXPECT_EQ(slots.active[QuickSlots::kPrimary], &stats.skills[CharacterStats::kAttackSkill]);
        // Only the sorceror's staff carries charges: it becomes the secondary entry.
        HeroAbility* secondary =
            c.classIndex == 2 ? &stats.chargedAbility : &stats.skills[CharacterStats::kAttackSkill];
        EXPECT_EQ(slots.active[QuickSlots::kSecondary], secondary);
    }
}

TEST_F(NewHeroStartTest, TheChosenDifficultyLowersTheResistances) {
    // 25 a difficulty, without a lower bound: 60 % fire counts 10 on difficulty 2, -15 on 3.
    for (std::int32_t difficulty : {0, 2, 3}) {
        Player& hero = startNew(0, difficulty);
        hero.stats.bonus[CharacterStats::FireResistance].value = 60;
        EXPECT_EQ(hero.stats.resistance(CharacterStats::FireResistance), 60 - 25 * difficulty)
            << difficulty;
    }
}

TEST_F(NewHeroStartTest, TheSorcerorsStaffSpendsAChargeWhenCastFromItsSlot) {
    Player& hero = startNew(2, 0);
    CharacterStats& stats = hero.stats;
    QuickSlots& slots = PlayerController::instance().quickSlots;
    ASSERT_NE(stats.chargedItem, nullptr);
    EXPECT_EQ(slots.active[QuickSlots::kSecondary], &stats.chargedAbility)
        << stats.chargedItem->charges() << " " << stats.chargedAbility.count << " "
        << stats.chargedAbility.id << " " << stats.chargedActive;
    const std::int32_t before = stats.chargedItem->charges();
    ASSERT_GT(before, 0);
    EXPECT_EQ(stats.chargedAbility.count, before);

    EXPECT_TRUE(slots.checkActiveSlotAfterUse(QuickSlots::kSecondary));
    EXPECT_EQ(stats.chargedItem->charges(), before - 1) << "the staff itself loses the charge";
    EXPECT_EQ(stats.chargedAbility.count, before - 1);
}

TEST_F(NewHeroStartTest, LevelEntryGivesTheGamesDifficultyToWaypointsAndQuests) {
    Player& hero = startNew(1, 1);
    game->requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 0);
    for (int i = 0; i < 3; ++i) container->update(16);
    ASSERT_EQ(game->state, GameManager::Playing);
    EXPECT_EQ(hero.waypoints.difficulty, 1);
    EXPECT_EQ(hero.quests.currentDifficulty, 1);
}

// The starting kit comes with the new hero, once: a saver that leaves his code as a new hero's
// (the game's own spends it) gives him no second kit at his level entry's save or a later one.
// The sorceror's kit holds every part: belt potions, a weapon, gold and a spell level.
TEST_F(NewHeroStartTest, ANewHeroCarriesHisStartingKitOnceWhateverTheSaverDoes) {
    struct CodeKeepingSaver : HeroSaver {
        CodeKeepingSaver() { HeroSaver::install(this); }
        ~CodeKeepingSaver() override { HeroSaver::install(&SaveManager::instance()); }
        bool saveHero(Player&) override { return true; }
    } saver;
    Player& hero = startNew(2, 0);
    ASSERT_EQ(hero.heroCode, 3) << "still a new hero's code";
    PlayerInventory& carried = hero.inventory;
    const ITM_BASE* potions[] = {carried.belt[0].get(), carried.belt[1].get()};
    const ITM_BASE* weapon = carried.equipped(PlayerInventory::kMainHand);
    ASSERT_NE(potions[0], nullptr);
    ASSERT_NE(potions[1], nullptr);
    ASSERT_NE(weapon, nullptr);
    const std::int32_t gold = carried.backpack.goldTotal();
    auto spellLevels = [&] {
        std::vector<std::int32_t> levels;
        for (const HeroAbility& spell : hero.stats.spells) levels.push_back(spell.level);
        return levels;
    };
    const std::vector<std::int32_t> levels = spellLevels();

    game->requestLevel(0, GameManager::kArrivalNewGame, 0, 0, 0);
    for (int i = 0; i < 3; ++i) container->update(16);
    ASSERT_EQ(game->state, GameManager::Playing);
    EXPECT_TRUE(hero.save());

    EXPECT_EQ(carried.belt[0].get(), potions[0]);
    EXPECT_EQ(carried.belt[1].get(), potions[1]);
    EXPECT_EQ(carried.belt[2], nullptr);
    EXPECT_EQ(carried.equipped(PlayerInventory::kMainHand), weapon);
    EXPECT_EQ(carried.backpack.goldTotal(), gold);
    EXPECT_EQ(spellLevels(), levels);
    EXPECT_EQ(carrytest::strayRegisteredIds(carried), std::vector<std::int32_t>{});
}

}  // namespace
