// The hero's blows, shots and casts: the melee record of a warrior and its critical hit, the
// cells a blow and a CLEAVE strike, the elemental hits that follow, the cast through the action
// manager, and the timed effects of skills, shrines and kills.
#include <gtest/gtest.h>

#include <set>

#include "CarriedItems.h"
#include "PlayerFightFixture.h"
#include "hero/AbilityTables.h"
#include "hero/ActionManagerPort.h"
#include "hero/PlayerController.h"

namespace {

using testsupport::PlayerFightTest;
using testsupport::TargetDouble;

// Records the hero's casts and cooldowns.
struct ActionsSpy : ActionManagerPort {
    void clearCooldowns() override {}
    void tickCooldowns(std::int32_t) override {}
    // Notes the request before answering, so a refused cast is recorded as well; a test can then
    // tell a refusal by the manager from a cast that never reached it.
    bool castHeroSpell(std::int32_t spell, TilePoint, TilePoint target, double cost) override {
        casts.push_back(spell);
        castTarget = target;
        castCost = cost;
        return answer;
    }
    bool startHeroSpellCooldown(std::int32_t spell) override {
        cooldowns.push_back(spell);
        return true;
    }
    std::vector<std::int32_t> casts;
    std::vector<std::int32_t> cooldowns;
    TilePoint castTarget;
    double castCost = 0;
    // Set to false to make the manager refuse the casts that follow.
    bool answer = true;
};

// Every spell casts at once in the first look; skills add 10 to their id in every value.
struct AttackTables : AbilityTables {
    std::int32_t spellFlags(std::int32_t) const override { return 0x1 | 0x10; }
    double skillValue(std::int32_t skill, std::int32_t, const CharacterStats&) const override {
        return skill + 10;
    }
};

TEST_F(PlayerFightTest, AWarriorsBlowIsAPhysicalBlockableRecordWithItsCriticalHit) {
    hero.stats.bonus[CharacterStats::DamageVsDemons].value = 7;
    hero.stats.bonus[CharacterStats::DamageVsUndead].value = 8;
    hero.stats.bonus[CharacterStats::DamageVsThird].value = 9;
    // Bare hands roll no damage: the critical roll, then the knock-back roll.
    const std::int32_t plain = [&] {
        // A first roll of 99 misses the critical hit, and the second keeps the knock-back away.
        // The script ends with the lambda, so the blow below draws from its own numbers.
        crt::ScriptedDraws draws({99, 99});
        return hero.buildMeleeHit().damageArg0;
    }();
    // The 0 is below any critical chance above zero, while 99 again rules out the knock-back.
    crt::ScriptedDraws draws({0, 99});
    const HitRecord hit = hero.buildMeleeHit();
    EXPECT_EQ(hit.flags(), 0x81u);
    EXPECT_EQ(hit.attackType, attacktype::kDirect);
    EXPECT_EQ(hit.attacker, &hero.presence);
    EXPECT_EQ(hit.attackerLevel, 1);
    EXPECT_EQ(hit.toHit, hero.stats.attackRating());
    EXPECT_EQ(hit.damageArg1, 0);
    // Three different bonuses show that each lands in its own argument; two of them swapped would
    // fail here.
    EXPECT_EQ(hit.damageArg2, 7);
    EXPECT_EQ(hit.damageArg3, 8);
    EXPECT_EQ(hit.damageArg4, 9);
    // A warrior's critical blow does 75 % more, never below 1.
    EXPECT_EQ(hit.damageArg0, std::max(1, static_cast<std::int32_t>(plain * 1.75)));
    EXPECT_GE(plain, 1);
    // One blow uses exactly two draws; a further roll in buildMeleeHit would upset the scripts
    // here and below.
    EXPECT_EQ(draws.remaining(), 0u);
}

TEST_F(PlayerFightTest, TheCriticalChanceNeverFallsBelowTheClasssOwn) {
    hero.stats.base[CharacterStats::Level].value = 60;  // takes 12 off the chance
    EXPECT_EQ(hero.stats.criticalChance(), 5);
    crt::ScriptedDraws draws({4, 99});  // a roll of 4 is below 5: critical
    const std::int32_t critical = hero.buildMeleeHit().damageArg0;
    // A roll of 5 is no longer below the chance of 5, so this blow is plain. The first script is
    // already used up by its one blow.
    crt::ScriptedDraws again({5, 99});
    EXPECT_GT(critical, hero.buildMeleeHit().damageArg0);
}

TEST_F(PlayerFightTest, ABlowStrikesTheCellInFrontAndACleaveThree) {
    hero.facing = hero.direction = 0;
    std::vector<TargetDouble> around;
    // The map keeps pointers to these elements, so the vector must not reallocate while it grows.
    around.reserve(8);
    for (std::int32_t d = 0; d < 8; ++d) {
        around.emplace_back(stepPoint(start, d));
        map.targets[testsupport::HeroMapDouble::key(around.back().at)] = &around.back();
    }
    hero.stats.bonus[CharacterStats::FireDamage] = {2, 4};
    struct Case {
        std::int32_t ability;
        // Direction 0 is straight ahead, and 1 and 7 are its neighbours on either side, as the
        // eight directions wrap around.
        std::set<std::int32_t> struck;  // directions
    } cases[] = {{30, {0}}, {1, {0, 1, 7}}, {16, {0, 1, 7}}};
    for (const Case& c : cases) {
        // All cases share the same targets and map, so hits and effects of the previous ability
        // are cleared before the next blow.
        for (TargetDouble& t : around) t.hits.clear();
        map.effects.clear();
        hero.pendingAbility = c.ability;
        hero.meleeAttack(true);
        std::set<std::int32_t> struck;
        for (std::int32_t d = 0; d < 8; ++d) {
            // The set tells which cells were struck, not how often.
            if (!around[d].hits.empty()) struck.insert(d);
        }
        EXPECT_EQ(struck, c.struck) << c.ability;
        // The fire of the weapon follows once per struck cell.
        EXPECT_EQ(map.effects.size(), c.struck.size()) << c.ability;
        for (const auto& e : map.effects) {
            EXPECT_EQ(e.element, 0);
            EXPECT_EQ(e.hit.flags(), hitflag::kFire);
            // The weapon's bonus pair {2, 4} arrives unchanged as the first two damage arguments.
            EXPECT_EQ(e.hit.damageArg0, 2);
            EXPECT_EQ(e.hit.damageArg1, 4);
        }
    }
}

TEST_F(PlayerFightTest, ABlowAtNothingWearsNothingAndLeavesNoEffect) {
    hero.pendingAbility = 2;  // VALIANT STRIKE
    // The cell in front is still empty, so the blow must not start effect 16. The ability is set
    // once for both blows, which leaves the target as the only difference.
    hero.meleeAttack(true);
    EXPECT_FALSE(hero.effects.isActive(16));
    TargetDouble monster(stepPoint(start, hero.facing));
    map.targets[testsupport::HeroMapDouble::key(monster.at)] = &monster;
    hero.meleeAttack(true);
    EXPECT_TRUE(hero.effects.isActive(16));
}

TEST_F(PlayerFightTest, AShiftClickBlowLandsAtTheAttacksHalfPoint) {
    TargetDouble monster(stepPoint(start, hero.facing));
    map.targets[testsupport::HeroMapDouble::key(monster.at)] = &monster;
    PlayerCommand melee;
    melee.kind = PlayerCommand::kMelee;
    melee.abilityId = CharacterStats::kAttackSkill;
    melee.cellX = static_cast<std::int16_t>(monster.at.x);
    melee.cellY = static_cast<std::int16_t>(monster.at.y);
    hero.queueCommand(melee);
    // Runs frames of 20 ms until the first hit, at most 400 ms, so that a blow that never lands
    // fails the check below instead of looping forever.
    for (int i = 0; i < 20 && monster.hits.empty(); ++i) frame(20);
    ASSERT_EQ(monster.hits.size(), 1u);
    // The blow lands before the attack is over, so the hero needs more frames to return to idle.
    for (int i = 0; i < 20 && hero.busy; ++i) frame(20);
    EXPECT_FALSE(hero.busy);
    EXPECT_EQ(hero.actionKind, Player::kIdle);
}

TEST_F(PlayerFightTest, ACastGoesThroughTheActionManagerAndStartsItsCooldown) {
    ActionsSpy actions;
    AttackTables tables;
    // Both ports keep a pointer to an object local to the test, which is why they are set back to
    // null before it ends.
    ActionManagerPort::install(&actions);
    AbilityTables::install(&tables);
    PlayerCommand cast;
    cast.kind = PlayerCommand::kCast;
    cast.abilityType = HeroAbility::kSpell;
    cast.abilityId = 1;
    cast.cost = 3;
    cast.cellX = 14;
    cast.cellY = 12;
    hero.queueCommand(cast);
    frame(20);
    EXPECT_EQ(actions.casts, std::vector<std::int32_t>{1});
    EXPECT_EQ(actions.cooldowns, std::vector<std::int32_t>{1});
    EXPECT_EQ(actions.castTarget, (TilePoint{14, 12}));
    EXPECT_EQ(actions.castCost, 3);
    // A refused cast starts no cooldown.
    actions.answer = false;
    // Lets the first cast finish, so that the second command is taken up within the single frame
    // that follows.
    for (int i = 0; i < 50 && hero.busy; ++i) frame(20);
    hero.queueCommand(cast);
    frame(20);
    // The second cast did reach the manager, yet the count of cooldowns stays at one: the cooldown
    // follows the manager's answer, not the attempt.
    EXPECT_EQ(actions.casts.size(), 2u);
    EXPECT_EQ(actions.cooldowns.size(), 1u);
    ActionManagerPort::install(nullptr);
    AbilityTables::install(nullptr);
}

// Counts the held click's repeats instead of acting on them.
struct RepeatCounter : PlayerController {
    void onMouseDown(const MouseEvent&) override { ++repeats; }
    int repeats = 0;
};

TEST_F(PlayerFightTest, ARefusedCastDoesNotRepeatTheHeldClick) {
    ActionsSpy actions;
    AttackTables tables;
    ActionManagerPort::install(&actions);
    AbilityTables::install(&tables);
    auto* controller = new RepeatCounter;
    // Takes the place of the controller the hero's frame calls, so that a repeated click is
    // counted here.
    singletons::Holder<PlayerController>::install(controller);
    // Stands for a mouse button kept down; no real mouse event is sent.
    controller->held = true;
    PlayerCommand cast;
    cast.kind = PlayerCommand::kCast;
    cast.abilityType = HeroAbility::kSpell;
    cast.abilityId = 1;
    cast.cellX = 14;
    cast.cellY = 12;
    // Dearer than the mana left: refused with the hero's speech, and the frame ends there.
    cast.cost = hero.stats.mana + 1;
    hero.queueCommand(cast);
    frame(20);
    // The refusal for lack of mana comes before the action manager is asked, unlike a refusal
    // given by the manager itself.
    EXPECT_TRUE(actions.casts.empty());
    EXPECT_EQ(controller->repeats, 0);
    // Standing with nothing to do, the held click repeats.
    frame(20);
    EXPECT_EQ(controller->repeats, 1);
    ActionManagerPort::install(nullptr);
    AbilityTables::install(nullptr);
}

TEST_F(PlayerFightTest, AScrollIsUsedUpOnlyByAnAcceptedCast) {
    ActionsSpy actions;
    AttackTables tables;
    ActionManagerPort::install(&actions);
    AbilityTables::install(&tables);
    hero.inventory.putInBelt(2, carrytest::scroll(7));
    PlayerCommand cast;
    cast.kind = PlayerCommand::kCast;
    cast.abilityType = HeroAbility::kScroll;
    cast.abilityId = 7;
    cast.cellX = 14;
    cast.cellY = 12;
    // Refused: the scroll stays.
    actions.answer = false;
    hero.queueCommand(cast);
    frame(20);
    // Makes sure the cast was really attempted; otherwise the scroll still in the belt would prove
    // nothing.
    ASSERT_EQ(actions.casts, std::vector<std::int32_t>{7});
    EXPECT_NE(hero.inventory.belt[2], nullptr);
    for (int i = 0; i < 50 && hero.busy; ++i) frame(20);
    // Accepted: one scroll goes, and a spell of the same id cast from the book takes none.
    actions.answer = true;
    hero.queueCommand(cast);
    frame(20);
    EXPECT_EQ(hero.inventory.belt[2], nullptr);
    for (int i = 0; i < 50 && hero.busy; ++i) frame(20);
    hero.inventory.putInBelt(2, carrytest::scroll(7));
    // Same id and same target as before: only the ability type keeps the new scroll from being
    // used up.
    cast.abilityType = HeroAbility::kSpell;
    hero.queueCommand(cast);
    frame(20);
    // Confirms that the third cast took place, so the scroll left in the belt is not just the
    // result of a cast that never ran.
    EXPECT_EQ(actions.casts.size(), 3u);
    EXPECT_NE(hero.inventory.belt[2], nullptr);
    ActionManagerPort::install(nullptr);
    AbilityTables::install(nullptr);
}

TEST_F(PlayerFightTest, EffectsBuiltInCodeFollowTheHerosLevel) {
    struct Case {
        std::int32_t level;
        // The times fit 12000 plus 1000 per level with a ceiling of 60000: level 40 gives 52000,
        // level 1 gives 13000, and level 50 would give 62000 but is held at 60000.
        std::int32_t remaining;
    } cases[] = {{50, 60000}, {40, 52000}, {1, 13000}};
    for (const Case& c : cases) {
        hero.stats.base[CharacterStats::Level].value = c.level;
        // The effect from the previous case is still active, and as the levels fall, the shorter
        // time has to replace the longer one.
        hero.applyEffectById(19);
        EXPECT_EQ(hero.effects.find(19)->remaining, c.remaining) << c.level;
    }
    // Effect 40 raises one attribute by the level and lowers another.
    hero.stats.base[CharacterStats::Level].value = 8;
    // The two attributes are drawn at random, so several seeds are tried, and the checks hold
    // whichever pair comes up.
    for (int seed = 0; seed < 6; ++seed) {
        crt::srand(seed);
        hero.applyEffectById(40);
        const auto& m = hero.effects.find(40)->modifiers;
        EXPECT_NE(m[0].statId, m[1].statId);
        EXPECT_TRUE(CharacterStats::isAttribute(m[0].statId));
        EXPECT_TRUE(CharacterStats::isAttribute(m[1].statId));
        EXPECT_EQ(m[0].value, 8);
        EXPECT_EQ(m[1].value, -8);
        // Ends the effect so that the next seed starts fresh; the modifiers reference must not be
        // used after this.
        hero.effects.remove(40);
    }
}

TEST_F(PlayerFightTest, CursesStackAndRenewTheirTime) {
    for (int i = 0; i < 3; ++i) {
        hero.applyHitEffect(-5, 21, 0);
        hero.effects.update(1000);
    }
    EXPECT_EQ(hero.stats.bonus[CharacterStats::Vitality].value, -15);
    // Each new curse sets the time back to 300000, so only the last second is missing. Without the
    // renewal three seconds would be gone, leaving 297000.
    EXPECT_EQ(hero.effects.find(21)->remaining, 300000 - 1000);
}

TEST_F(PlayerFightTest, KillsCountAndTheExperienceShrineAddsHalf) {
    hero.applyEffectById(34);
    // The monster of the hero's level: the level factor is 1.
    EXPECT_EQ(hero.gainKillExperience(3, 1, 101), 151);
    EXPECT_EQ(hero.stats.killCounts[3], 1);
    hero.effects.remove(34);
    EXPECT_EQ(hero.gainKillExperience(3, 1, 101), 101);
    EXPECT_EQ(hero.stats.killCounts[3], 2);
}

TEST_F(PlayerFightTest, ALevelUpRaisesTheNoticeAndADeadHeroGainsNothing) {
    EXPECT_GT(hero.gainKillExperience(0, 1, 5000), 0);
    EXPECT_GT(hero.stats.level(), 1);
    EXPECT_TRUE(hero.levelUpNotice);
    EXPECT_TRUE(hero.stats.canSpendAttributePoints());
    hero.die(0);
    // Read after the death, so that a change made by dying itself would not be mistaken for a gain
    // from the kill.
    const std::uint32_t experience = hero.stats.experience;
    EXPECT_EQ(hero.gainKillExperience(0, 1, 5000), 0);
    EXPECT_EQ(hero.stats.experience, experience);
}

}  // namespace
