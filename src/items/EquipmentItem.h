// Every item the hero can wear, as a plain "BASIC ITEM": its creation rolls, what wearing it does
// to the hero, its requirement and stat queries and its popup. The magic, rare, crafted, unique
// and set classes derive from it.
#pragma once
#include <cstdint>

#include "items/ItemBase.h"

// A value as a popup shows it: mode 1 plain, 2 raised by magic, 0 lowered by magic.
struct StatQuery {
    std::int32_t mode = 1;
    std::int32_t value = 0;
};

class EquipmentItem : public ITM_BASE {
  public:
    static constexpr std::uint8_t kClassCode = 8;

    // Placement 1, 2 or 4; full: at full durability and charges; spell -1 for none.
    EquipmentItem(std::int32_t baseId, std::int32_t placement, bool full,
                  std::int32_t spellId = -1);
    explicit EquipmentItem(ByteBuffer& buffer) : ITM_BASE(buffer) {}

    std::uint8_t classCode() const override { return kClassCode; }
    void save(ByteBuffer& buffer) const override;

    // The creation rolls.
    void rollStats(bool full, std::int32_t spellId);
    // Another base of the table with its armour rolled again and durability kept in share.
    void changeBase(std::int32_t newBaseId);
    void addBaseStats(ItemUser& hero);
    void removeBaseStats(ItemUser& hero);

    bool equip(ItemUser& hero) override;
    bool unequip(ItemUser& hero) override;
    bool upgrade(std::int32_t newBaseId) override;
    std::int32_t rechargeCost() const override;
    std::int32_t magicRequirement() const override;
    std::int32_t levelRequirement() const override;
    bool name(std::string& out) const override;
    bool categoryText(std::string& out) const override;
    bool describe(ItemInfoLines& lines) const override;
    bool attackSpeedLine(std::string& out) const override;
    void changeMaxDurability(std::int32_t mode, std::int32_t delta) override;

    // The equipment operations the magic classes override.
    virtual void applyBonuses(ItemUser& hero) {}
    virtual void removeBonuses(ItemUser& hero) {}
    virtual void damageMin(StatQuery& query) const;
    virtual void damageMax(StatQuery& query) const;
    virtual void shieldDamageMin(StatQuery& query) const;
    virtual void shieldDamageMax(StatQuery& query) const;
    virtual void armourValue(StatQuery& query) const;
    virtual void blockOrSpeed(StatQuery& query) const;
    // The item's increase of attack speed in percent.
    virtual void attackSpeedBonus(StatQuery& query) const;
    // Whether the charges line shows raised.
    virtual bool hasSpecial() const { return false; }
    virtual void maxDurabilityValue(StatQuery& query) const;

    bool carriesSpell() const { return spellOrAmount >= 0; }

  protected:
    // Draws a starting value of a maximum for an item not made full: a quarter plus up to half.
    static std::int32_t partialOf(std::int32_t maximum);
    void rollArmour();
};
