// The hero as the items it wears, drinks and reads see it: its stat entries, life and mana, its
// look, its timed effects, its charged weapon and its quests.
#pragma once
#include <cstdint>

#include "hero/ItemCharges.h"
#include "items/ItemUser.h"

// Lets items read and change the hero through one object that holds no copies of his values, only
// a reference to the Player. The same object also answers for his look and his timed effects,
// reached through look() and timedEffects(). A charged weapon goes the other way: the hero's stats
// read it through a small view kept here, which setChargedItem() fills and installs.
class Player;

// The two extra interfaces are private bases, so outside code cannot convert to them and has to
// ask look() or timedEffects().
class HeroItemUser : public ItemUser, private ItemWearerLook, private ItemTimedEffects {
  public:
    explicit HeroItemUser(Player& hero);

    ItemWearerLook& look() override { return *this; }
    ItemTimedEffects& timedEffects() override { return *this; }

    // With baseHalf true the base entry is meant, otherwise the bonus entry; addToStat() follows
    // the same rule.
    std::int32_t statValue(int statId, bool baseHalf) const override;
    void addToStat(int statId, bool baseHalf, std::int32_t value, std::int32_t value2) override;
    std::int32_t attributeMaximum(int statId) const override;

    int heroClass() const override;
    int characterLevel() const override;
    bool isDead() const override;

    double life() const override;
    double mana() const override;
    // Sets the value outright, whereas addLife() adds to it and does nothing for a dead hero.
    void setLife(double life) override;
    void setMana(double mana) override;
    double maxLife() const override;
    double maxMana() const override;
    void addLife(std::int32_t amount) override;
    void addMana(std::int32_t amount) override;
    void takeSelfHit(const ItemSelfHit& hit) override;

    bool wearsMainHandWeapon() const override;
    bool wearsShield() const override;
    bool offHandEmpty() const override;
    void setBeltRows(int rows) override;
    void setChargedItem(ITM_BASE* item) override;
    void bindChargedItem(ITM_BASE& item) override;
    void releaseChargedItem(ITM_BASE& item) override;

    void addSpellBonus(int spellId, std::int32_t levels) override;
    int spellLevel(int spellId) const override;
    void removeQuickSlotSpell(int spellId) override;
    void updateLightRadius() override;
    void addMaxPercent(bool life, std::int32_t amount) override;
    void setMonsterForm(int form, int appearance) override;
    // The caller has to keep the returned key, as it is the only handle for taking the spell off
    // again.
    std::int32_t addItemSpell(bool whenStruck, int spellId, std::int32_t chance) override;
    void removeItemSpell(bool whenStruck, std::int32_t key) override;
    bool addSetPiece(int pieceBit, int setId) override;
    void removeSetPiece(int setId, int pieceBit) override;
    int setPieceCount(int setId) const override;
    void raiseSpellLevel(int spellId) override;
    std::int32_t spellCooldownLeft(int spellId) const override;
    bool inTown() const override;
    // Unaimed: the cast at the hero's cell; aimed: the targeting cursor. The scroll is used up
    // by the cast once accepted.
    void castScroll(int spellId, std::int32_t level, bool aimed) override;

    int questStage(int quest) const override;
    void setQuestStage(int quest, int stage) override;
    void completeQuest(int quest) override;
    void speak(int speech) override;

  private:
    // ItemWearerLook
    int armourLook() const override;
    int weaponLook() const override;
    void setLooks(int armourLook, int weaponLook) override;
    int attackTime(int itemKind, double speedStep, double bonus) const override;
    // ItemTimedEffects
    void set(const ItemTimedEffect& effect) override;

    // The charged weapon as the hero's charged ability reads it.
    class ChargedView : public ItemCharges {
      public:
        // Borrowed, never deleted here; null means no charged item, and each method of the view
        // checks for it.
        ITM_BASE* item = nullptr;
        std::int32_t spellId() const override;
        bool hasCharges() const override;
        std::int32_t charges() const override;
        std::int32_t maxCharges() const override;
        void spendCharge() override;
        std::int32_t itemEntityId() const override;
    };

    // The hero must outlive this object.
    Player& hero_;
    // The hero's stats may hold this member's address, so this object has to stay in place until
    // setChargedItem(nullptr) has been called.
    ChargedView charged_;
};
