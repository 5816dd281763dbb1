// What items ask of the hero who wears, drinks or reads them: its stat entries, life and mana, its
// look, its timed effects and a few things of its inventory and quests. The hero implements
// these; the stat ids are the numbers of the hero's stat entries.
#pragma once
#include <cstdint>

class ITM_BASE;

namespace itemstat {
constexpr int kLevel = 0, kAllAttributes = 1, kStrength = 2, kMagic = 3, kDexterity = 4,
              kVitality = 5, kFreePoints = 6, kArmour = 16, kBlockChance = 20, kDamageVsUndead = 32,
              kDamageVsThird = 33, kWeaponDamage = 34, kLightRadius = 48, kMagicFind = 52,
              kGoldFind = 64, kShieldDamage = 72, kWeaponSpeed = 76;
}  // namespace itemstat

// The hero's appearance as worn items change it, and the timing that follows from it.
class ItemWearerLook {
  public:
    virtual ~ItemWearerLook() = default;
    virtual int armourLook() const = 0;
    virtual int weaponLook() const = 0;
    // Switches the hero's sprite set to the looks and updates its current animation length.
    virtual void setLooks(int armourLook, int weaponLook) = 0;
    // The hero's attack time in ms with a weapon of the kind, its speed step and bonus fraction.
    virtual int attackTime(int itemKind, double speedStep, double bonus) const = 0;
};

// A timed stat bonus: one modifier on one stat entry.
struct ItemTimedEffect {
    std::int32_t id = 0;
    std::int32_t kind = 0;  // 0: timed
    std::int32_t durationMs = 0;
    std::int32_t flag = 1;
    std::int32_t stackCount = 0;
    std::int32_t maxStacks = 0;
    std::int32_t statId = 0;
    std::int32_t amount = 0;
};

// The hero's timed effects.
class ItemTimedEffects {
  public:
    virtual ~ItemTimedEffects() = default;
    // Replaces an active effect of the same id.
    virtual void set(const ItemTimedEffect& effect) = 0;
};

// A hit the hero deals to itself.
struct ItemSelfHit {
    std::int32_t attackType = 2;
    std::int32_t damageKinds = 8;  // magic
    std::int32_t amount = 0;       // what the identity damage callback answers
    std::int32_t toHit = 1024;
    std::int32_t attackerLevel = 50;
};

class ItemUser {
  public:
    virtual ~ItemUser() = default;

    // The hero whose values the item popups compare requirements with; null when none.
    static ItemUser* active();
    static void setActive(ItemUser* user);

    virtual ItemWearerLook& look() = 0;
    virtual ItemTimedEffects& timedEffects() = 0;

    // Stat entries: the base half or the bonus half, each a value and a value2.
    virtual std::int32_t statValue(int statId, bool baseHalf) const = 0;
    virtual void addToStat(int statId, bool baseHalf, std::int32_t value, std::int32_t value2) = 0;
    // The class maximum of an attribute (strength, magic, dexterity or vitality).
    virtual std::int32_t attributeMaximum(int statId) const = 0;

    virtual int heroClass() const = 0;
    // The base character level.
    virtual int characterLevel() const = 0;
    virtual bool isDead() const = 0;

    virtual double life() const = 0;
    virtual double mana() const = 0;
    virtual void setLife(double life) = 0;
    virtual void setMana(double mana) = 0;
    virtual double maxLife() const = 0;
    virtual double maxMana() const = 0;
    // Capped at the maximum; nothing while the hero is dead.
    virtual void addLife(std::int32_t amount) = 0;
    virtual void addMana(std::int32_t amount) = 0;
    virtual void takeSelfHit(const ItemSelfHit& hit) = 0;

    // What the worn items are, for the look.
    virtual bool wearsMainHandWeapon() const = 0;
    virtual bool wearsShield() const = 0;
    virtual bool offHandEmpty() const = 0;
    virtual void setBeltRows(int rows) = 0;
    // The weapon whose spell the hero casts with charges; null clears it.
    virtual void setChargedItem(ITM_BASE* item) = 0;
    virtual void bindChargedItem(ITM_BASE& item) = 0;
    virtual void releaseChargedItem(ITM_BASE& item) = 0;

    // The spells a worn item raises: the hero's bonus levels of a spell and its own level of it;
    // a spell the hero no longer has leaves the quick slots.
    virtual void addSpellBonus(int spellId, std::int32_t levels) {}
    virtual int spellLevel(int spellId) const { return 0; }
    virtual void removeQuickSlotSpell(int spellId) {}
    // The light follows the light radius entry.
    virtual void updateLightRadius() {}
    // The percent of maximum life (or mana) the hero has.
    virtual void addMaxPercent(bool life, std::int32_t amount) {}
    // A monster form a worn item gives, drawn in the appearance's colours; -1 gives the hero its
    // own look back.
    virtual void setMonsterForm(int form, int appearance) {}
    // A spell a worn item casts on striking (or when struck) with a chance in percent: the key the
    // hero keeps it under, -1 when it took none; the key takes it off again.
    virtual std::int32_t addItemSpell(bool whenStruck, int spellId, std::int32_t chance) {
        return -1;
    }
    virtual void removeItemSpell(bool whenStruck, std::int32_t key) {}
    // The worn pieces of the item sets: a piece put on (false when that piece of the set is
    // counted already), a piece taken off, and the number of pieces of a set worn.
    virtual bool addSetPiece(int pieceBit, int setId) { return false; }
    virtual void removeSetPiece(int setId, int pieceBit) {}
    virtual int setPieceCount(int setId) const { return 0; }

    // Reading a spell book: learns the spell at level 1, or raises the level the hero has of it
    // by one.
    virtual void raiseSpellLevel(int spellId) {}
    // The time left on the spell's cooldown in ms; 0 or below when it may be cast.
    virtual std::int32_t spellCooldownLeft(int spellId) const { return 0; }
    virtual bool inTown() const { return false; }
    // Reading a scroll: casts its spell at the scroll level, at the hero's own cell, or when
    // aimed puts the targeting cursor up for it. The hero uses up one scroll of the spell only
    // when the cast is accepted (a cancelled cursor or a refused cast keeps it), so the scroll
    // stays where it is when this returns.
    virtual void castScroll(int spellId, std::int32_t level, bool aimed) {}

    virtual int questStage(int quest) const = 0;
    virtual void setQuestStage(int quest, int stage) = 0;
    virtual void completeQuest(int quest) = 0;
    virtual void speak(int speech) = 0;
};
