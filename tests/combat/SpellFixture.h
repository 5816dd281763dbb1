// The missile fixture with a hero who casts: a caster of chosen numbers, a recording stand-in
// for the hero's world side, and the hero's ability handlers installed in the action manager.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FakeCaster.h"
#include "MissileFixture.h"
#include "combat/CastingHero.h"
#include "combat/HeroAbilities.h"
#include "hero/Player.h"
#include "world/VisionMap.h"

namespace testsupport {

// Lets tests cast spells and use skills through the shared action manager without a real hero. A
// cast goes from the fixture to the manager and on to the ability handlers, which charge the fake
// caster and ask the recording hero for ratings, identity and world changes; the hero writes the
// requests down for the test to read. The handlers and the bound presence hang on shared objects,
// so tear-down takes both off before the missile fixture is dismantled.
class RecordingHero : public CastingHero {
  public:
    HitTarget* hitTarget() override { return target; }
    EntityRef entityRef() const override { return ref; }
    std::int32_t spellHitRating() const override { return spellToHit; }
    std::int32_t attackRating() const override { return attackToHit; }
    void setTimedEffect(std::int32_t effectId, const TimedEffectRecord& record) override {
        effects.emplace_back(effectId, record);
    }
    void targetWithSkill(std::int32_t skillId, std::int32_t mode) override {
        targetings.emplace_back(skillId, mode);
    }
    void targetWithSpell(std::int32_t spellId, std::int32_t mode) override {
        spellTargetings.emplace_back(spellId, mode);
    }
    void openInventoryUnlessDocked() override { ++inventoryOpenings; }
    // A dead hero gains nothing, so with dead set lifeGained keeps its value; addMana follows the
    // same rule.
    void addLife(double amount) override {
        if (!dead) lifeGained += amount;
    }
    void addMana(double amount) override {
        if (!dead) manaGained += amount;
    }
    // The cell is noted before the answer is given, so a refused placement still shows in the
    // list.
    bool placeAt(TilePoint cell) override {
        placements.push_back(cell);
        return placeSucceeds;
    }
    bool moveNear(TilePoint cell) override {
        movesNear.push_back(cell);
        return moveSucceeds;
    }
    void showNotice(const std::string& text) override { notices.push_back(text); }

    HitTarget* target = nullptr;
    // Neither number is 0 or -1, the kind and id that wall pieces carry, so a record naming the
    // hero can be told from one that does not.
    EntityRef ref{1, 7, false};
    // Differs from attackToHit, so a hit record shows which of the two ratings it was filled from.
    std::int32_t spellToHit = 83;
    std::int32_t attackToHit = 61;
    std::vector<std::pair<std::int32_t, TimedEffectRecord>> effects;
    std::vector<std::pair<std::int32_t, std::int32_t>> targetings;
    std::vector<std::pair<std::int32_t, std::int32_t>> spellTargetings;
    int inventoryOpenings = 0;
    bool dead = false;
    double lifeGained = 0;
    double manaGained = 0;
    bool placeSucceeds = true;
    bool moveSucceeds = true;
    std::vector<TilePoint> placements;
    std::vector<TilePoint> movesNear;
    std::vector<std::string> notices;
};

class SpellFixture : public MissileFixture {
  protected:
    void SetUp() override {
        MissileFixture::SetUp();
        ActionManager::instance().setHandlers(&abilities);
        // Both flags are set because spells need them separately: an aimed cell must be in line, a
        // wall's cells must be visited.
        seeCells(kSightInLine | kSightVisited);
        // The world's searches read the sight map of a bound hero.
        world->bindHero(Player::instance().presence);
    }
    void TearDown() override {
        world->unbindHero();
        ActionManager::instance().setHandlers(nullptr);
        MissileFixture::TearDown();
    }
    void seeCells(std::uint8_t flags) {
        for (int x = 0; x < level->grid().widthCells(); ++x) {
            for (int y = 0; y < level->grid().heightCells(); ++y) {
                level->sight()->setFlagsAt(x, y, flags);
            }
        }
    }
    bool cast(std::int32_t spellId, TilePoint from, TilePoint to, double cost = 10) {
        return ActionManager::instance().castSpell(caster, from, to, spellId, cost);
    }
    bool use(std::int32_t skillId, TilePoint from, TilePoint to, double cost = 10) {
        return ActionManager::instance().useSkill(caster, from, to, skillId, cost);
    }
    // Every missile made or flying goes, with the effects they left.
    void clearMissiles() {
        // The world hands its lists out as const, hence the casts. Tests count pending effects, so
        // a second cast in one test needs a clean list.
        const_cast<EntityList<MapMissile>&>(world->missiles()).deleteAll();
        const_cast<EntityList<MapEffect>&>(world->effects()).deleteAll();
    }
    bool nothingPaid() const { return caster.manaSpent == 0 && caster.lifeLost == 0; }

    FakeCaster caster;
    RecordingHero hero;
    // Declared after hero, because it is built with a reference to it.
    HeroAbilities abilities{ActionManager::instance(), hero};
};

}  // namespace testsupport
