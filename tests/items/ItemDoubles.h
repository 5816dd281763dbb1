// Doubles of what items ask of the game and the hero: item services that record the sounds and
// answer spells from a small table, and a hero whose stats, life, look and effects are plain
// fields.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "items/ItemServices.h"
#include "items/ItemUser.h"

namespace itemtest {

// Stands in for the game around an item: the services behind sounds and spell facts, and the hero
// who wears or uses it. Services and hero register themselves on construction and withdraw on
// destruction, so a test only declares one as a local before the items that need it. Calls end in
// plain public fields: a test sets the inputs there, runs the item and reads back what was
// recorded. The look and the timed effects are doubles of their own, which the hero holds and
// hands out by reference.
class RecordingServices : public ItemServices {
  public:
    RecordingServices() { install(this); }
    // Leaves no services installed, whichever instance was installed last, so a test keeps one
    // alive at a time.
    ~RecordingServices() override { install(nullptr); }

    void playDropSound(int itemKind, std::int32_t x, std::int32_t y) override {
        dropSounds.push_back(itemKind);
    }
    void playFlipSound(int itemKind) override { flipSounds.push_back(itemKind); }
    void playMiscSound(int id) override { miscSounds.push_back(id); }
    // A spell missing from the map gives false and leaves out as it was; a default-constructed
    // entry is enough to make a spell known.
    bool spell(int spellId, ItemSpellFacts& out) const override {
        auto it = spells.find(spellId);
        if (it == spells.end()) return false;
        out = it->second;
        return true;
    }

    std::map<int, ItemSpellFacts> spells;
    std::vector<int> dropSounds;
    std::vector<int> flipSounds;
    std::vector<int> miscSounds;
};

class FakeLook : public ItemWearerLook {
  public:
    int armourLook() const override { return armour; }
    int weaponLook() const override { return weapon; }
    // Counts each call, even one that sets the looks already there, so changes tells a repeated
    // update from none.
    void setLooks(int armourLook, int weaponLook) override {
        armour = armourLook;
        weapon = weaponLook;
        ++changes;
    }
    // Ignores the weapon and both factors: the test picks the time itself. The default of 450 is
    // the lowest time that still reads as NORMAL in the speed words.
    int attackTime(int, double, double) const override { return time; }

    int armour = 0;
    int weapon = 0;
    int changes = 0;
    int time = 450;
};

class FakeEffects : public ItemTimedEffects {
  public:
    // A second effect with the same id replaces the first, so the map holds the latest one per id.
    void set(const ItemTimedEffect& effect) override { effects[effect.id] = effect; }
    std::map<int, ItemTimedEffect> effects;
};

// The fields are independent of each other: the life maximum does not follow the stats, and a
// recorded life gain does not move the current life. A test that needs such a link sets both sides
// itself.
class FakeHero : public ItemUser {
  public:
    struct Entry {
        std::int32_t value = 0;
        std::int32_t value2 = 0;
    };

    FakeHero() { setActive(this); }
    ~FakeHero() override { setActive(nullptr); }

    ItemWearerLook& look() override { return lookDouble; }
    ItemTimedEffects& timedEffects() override { return effects; }
    // The id indexes an array of 78 without a check, so it must lie in 0..77. Only the first
    // number of the entry is returned; value2 is read from the fields directly.
    std::int32_t statValue(int id, bool baseHalf) const override {
        return (baseHalf ? base : bonus)[id].value;
    }
    // Amounts are signed and summed, so putting an item on and taking it off must cancel out: +10
    // then -10 leaves 0.
    void addToStat(int id, bool baseHalf, std::int32_t value, std::int32_t value2) override {
        Entry& e = (baseHalf ? base : bonus)[id];
        e.value += value;
        e.value2 += value2;
    }
    std::int32_t attributeMaximum(int id) const override { return maxima[id]; }
    int heroClass() const override { return classId; }
    // The level is an ordinary base stat here, so a test sets it through base and not through a
    // field of its own.
    int characterLevel() const override { return base[itemstat::kLevel].value; }
    bool isDead() const override { return dead; }
    double life() const override { return lifeNow; }
    double mana() const override { return manaNow; }
    void setLife(double value) override { lifeNow = value; }
    void setMana(double value) override { manaNow = value; }
    double maxLife() const override { return lifeMax; }
    double maxMana() const override { return manaMax; }
    // Kept as a list of amounts with lifeNow untouched, which shows how many gains came and how
    // large each was.
    void addLife(std::int32_t amount) override { lifeGains.push_back(amount); }
    void addMana(std::int32_t amount) override { manaGains.push_back(amount); }
    void takeSelfHit(const ItemSelfHit& hit) override { selfHits.push_back(hit); }
    bool wearsMainHandWeapon() const override { return mainHand; }
    bool wearsShield() const override { return shield; }
    bool offHandEmpty() const override { return offHandFree; }
    void setBeltRows(int rows) override { beltRows = rows; }
    void setChargedItem(ITM_BASE* item) override { charged = item; }
    void bindChargedItem(ITM_BASE& item) override { bound = &item; }
    // Clears the binding only when this very item is bound; releasing another one leaves it in
    // place.
    void releaseChargedItem(ITM_BASE& item) override {
        if (bound == &item) bound = nullptr;
    }
    // A const method cannot use the map's operator[], which would insert; a quest never set reads
    // as stage 0.
    int questStage(int quest) const override { return stages.count(quest) ? stages.at(quest) : 0; }
    void setQuestStage(int quest, int stage) override { stages[quest] = stage; }
    void completeQuest(int quest) override { completed.push_back(quest); }
    void speak(int speech) override { speeches.push_back(speech); }
    int spellLevel(int spellId) const override {
        return spellLevels.count(spellId) ? spellLevels.at(spellId) : 0;
    }
    void raiseSpellLevel(int spellId) override { ++spellLevels[spellId]; }
    std::int32_t spellCooldownLeft(int spellId) const override {
        return cooldowns.count(spellId) ? cooldowns.at(spellId) : 0;
    }
    bool inTown() const override { return town; }
    void castScroll(int spellId, std::int32_t level, bool aimed) override {
        scrollCasts.push_back({spellId, level, aimed});
    }
    void addSpellBonus(int spellId, std::int32_t levels) override { spellBonus[spellId] += levels; }
    void removeQuickSlotSpell(int spellId) override { quickSlotRemovals.push_back(spellId); }
    void updateLightRadius() override { ++lightUpdates; }
    void addMaxPercent(bool life, std::int32_t amount) override {
        (life ? lifePercent : manaPercent) += amount;
    }
    void setMonsterForm(int form, int appearance) override { forms.push_back({form, appearance}); }
    std::int32_t addItemSpell(bool whenStruck, int spellId, std::int32_t chance) override {
        // Both spell maps draw keys from one counter, so a key is never used twice, even across
        // the maps: the first spell gets 0 and the next 1, whichever map each goes to.
        const std::int32_t key = nextSpellKey++;
        (whenStruck ? struckSpells : strikeSpells)[key] = {spellId, chance};
        return key;
    }
    // Needs the same whenStruck as the matching add; with the other value, the key is not found
    // and nothing is erased.
    void removeItemSpell(bool whenStruck, std::int32_t key) override {
        (whenStruck ? struckSpells : strikeSpells).erase(key);
    }
    // The pieces only: the set's own bonuses are the hero's stats' business.
    bool addSetPiece(int pieceBit, int setId) override {
        // pieceBit is a mask and not an index. With pieces 1 and 4 worn the mask is 5, so adding 4
        // again returns false and changes nothing.
        if (setMasks[setId] & pieceBit) return false;
        setMasks[setId] |= pieceBit;
        return true;
    }
    void removeSetPiece(int setId, int pieceBit) override {
        setMasks[setId] &= ~pieceBit;
        // Drops a set with no pieces left, so an empty setMasks means that no set is worn. This
        // also removes the zero entry the line above creates for an unknown set.
        if (setMasks[setId] == 0) setMasks.erase(setId);
    }
    int setPieceCount(int setId) const override {
        auto found = setMasks.find(setId);
        // One bit per piece, so the count is the number of set bits: mask 5 gives 2.
        return found == setMasks.end() ? 0 : __builtin_popcount(unsigned(found->second));
    }

    struct ScrollCast {
        int spellId;
        std::int32_t level;
        bool aimed;
    };

    FakeLook lookDouble;
    FakeEffects effects;
    std::array<Entry, 78> base{};
    std::array<Entry, 78> bonus{};
    std::array<std::int32_t, 78> maxima{};
    int classId = 0;
    bool dead = false;
    // Life and mana start halfway, away from both ends, so cutting them into range changes nothing
    // unless a test moves them.
    double lifeNow = 50, manaNow = 50, lifeMax = 100, manaMax = 100;
    std::vector<std::int32_t> lifeGains, manaGains;
    std::vector<ItemSelfHit> selfHits;
    bool mainHand = false, shield = false, offHandFree = true;
    // Starts at -1 to tell a belt that was never touched from one closed to 0 rows.
    int beltRows = -1;
    ITM_BASE* charged = nullptr;
    ITM_BASE* bound = nullptr;
    std::map<int, int> stages;
    std::vector<int> completed;
    std::vector<int> speeches;
    std::map<int, int> spellLevels;
    std::map<int, std::int32_t> cooldowns;
    bool town = false;
    std::vector<ScrollCast> scrollCasts;
    std::map<int, std::int32_t> spellBonus;
    std::vector<int> quickSlotRemovals;
    int lightUpdates = 0;
    std::int32_t lifePercent = 100, manaPercent = 100;
    std::vector<std::pair<int, int>> forms;
    std::int32_t nextSpellKey = 0;
    std::map<std::int32_t, std::pair<int, std::int32_t>> strikeSpells, struckSpells;
    std::map<int, int> setMasks;
};

}  // namespace itemtest
