// The hero's numbers: class, level and experience, the base and bonus stat entries, the
// abilities, the worn sets and item spells, kill counts, life and mana, and every formula read
// from them.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "hero/StatText.h"

class ByteBuffer;
class ItemCharges;
class StatsOwner;

// Most entries use value only; the ranges (damage, attacker damage) keep their minimum in value
// and their maximum in value2.
struct StatEntry {
    std::int32_t value = 0;
    std::int32_t value2 = 0;
};

// One learned or carried ability and its quick-slot binding.
struct HeroAbility {
    enum Type : std::int32_t { kSkill = 0, kSpell = 1, kScroll = 2, kChargedItem = 3 };
    std::int32_t type = kSkill;
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t count = 0;   // scrolls carried, charges left
    std::int32_t value = 0;   // the charged item's maximum charges
    std::int32_t source = 0;  // entity id of the charged item
    std::int32_t hotkey = 0;
    std::int32_t side = 0;
};

// A spell an item casts on striking or when struck, with its chance in percent.
struct ItemSpell {
    std::int32_t spell = 0;
    std::int32_t chance = 0;
};

class CharacterStats {
  public:
    // The meaning of each entry of the base and bonus arrays; unscoped so an id indexes them.
    enum StatId : int {
        Level = 0,  // base: the character level; bonus: bonus levels
        AllAttributes = 1,
        Strength = 2,
        Magic = 3,
        Dexterity = 4,
        Vitality = 5,
        FreePoints = 6,
        LifeBonus = 7,
        ManaBonus = 8,
        Spare9 = 9,
        AllResistances = 10,
        FireResistance = 11,
        LightningResistance = 12,
        MagicResistance = 13,
        ColdResistance = 14,
        DamageReduction = 15,
        Armour = 16,  // bonus value2 counts the armour-raising item properties
        ArmourExtra = 17,
        HitRecovery = 18,
        BlockRate = 19,
        BlockChance = 20,
        LifeRegeneration = 21,
        ManaRegeneration = 22,
        Spare23 = 23,
        DamageTaken = 24,
        WalkSpeed = 25,
        AttackerDamage = 26,
        AttackSpeed = 27,
        ToHit = 28,
        DamagePercent = 29,
        SkillBonus = 30,  // value: to-hit bonus; value2: damage percent
        DamageVsDemons = 31,
        DamageVsUndead = 32,
        DamageVsThird = 33,
        WeaponDamage = 34,
        AddedDamage = 35,
        LightningDamage = 36,
        FireDamage = 37,
        ColdDamage = 38,
        MagicDamage = 39,
        TrapDamageHalved = 40,
        KnockbackChance = 41,
        LifeSteal = 42,
        ManaSteal = 43,
        CastSpeed = 44,
        AllSpellLevels = 45,
        Spare46 = 46,
        Spare47 = 47,
        LightRadius = 48,  // sixteenths
        CriticalChance = 49,
        CriticalDamage = 50,
        Spare51 = 51,
        MagicFind = 52,
        SpellPower = 53,
        ReduceAllResistances = 54,
        ReduceFireResistance = 55,
        ReduceLightningResistance = 56,
        ReduceMagicResistance = 57,
        ReduceColdResistance = 58,
        ReducePhysicalResistance = 59,
        Piercing = 60,
        ResistancesZeroed = 61,
        HalfFreeze = 62,
        CannotBeFrozen = 63,
        GoldFind = 64,
        MaxAllResistances = 65,
        MaxFireResistance = 66,
        MaxLightningResistance = 67,
        MaxMagicResistance = 68,
        MaxColdResistance = 69,
        Spare70 = 70,
        IgnoreDefense = 71,
        ShieldDamage = 72,
        DamageToMana = 73,
        Spare74 = 74,
        Spare75 = 75,
        WeaponSpeed = 76,
        Spare77 = 77,
    };
    static constexpr int kStatCount = 78;

    // The four attributes also index arrays of four (strength, magic, dexterity, vitality).
    static constexpr bool isAttribute(int id) { return id >= Strength && id <= Vitality; }
    static constexpr int attributeSlot(StatId id) { return id - Strength; }

    static constexpr int kSpellCount = 64;
    static constexpr int kSkillCount = 34;
    static constexpr int kScrollCount = 64;
    static constexpr int kMonsterKindCount = 150;
    static constexpr std::int32_t kAttackSkill = 30;
    // The armour and weapon looks the formulas tell apart.
    static constexpr std::int32_t kLightArmourLook = 0;
    static constexpr std::int32_t kMediumArmourLook = 1;
    static constexpr std::int32_t kSwordAndShieldLook = 1;
    static constexpr std::int32_t kBowLook = 8;

    // The empty record the save files are read into: class 0, level 1, life 1, nothing else.
    CharacterStats() = default;
    // A hero set up for its class, as a new game starts it.
    CharacterStats(StatsOwner* owner, const std::string& heroName, std::int32_t heroClass);
    virtual ~CharacterStats() = default;

    // Set-up for a class: attributes, class values, abilities, full life and mana.
    void initForClass(std::int32_t heroClass, const std::string& heroName);

    // ---- entries ----
    std::int32_t total(StatId id) const { return base[id].value + bonus[id].value; }
    std::int32_t level() const { return base[Level].value; }
    // Total of an entry; the attributes 2..5 also get the bonus to all attributes.
    std::int32_t attributeTotal(StatId id) const;

    // ---- life and mana ----
    double maxLife() const;
    double maxMana() const;
    // The current values as shown: never below 0.
    double currentLife() const { return life > 0 ? life : 0; }
    double currentMana() const { return mana > 0 ? mana : 0; }
    // Add (or take away), never above the maximum.
    void addLife(double amount);
    void addMana(double amount);
    void restoreSavedLifeMana();

    // ---- defence ----
    // Resistance of element 11..14 (fire, lightning, magic, cold); 0 for any other id.
    std::int32_t resistance(std::int32_t element) const;
    std::int32_t resistanceCap(std::int32_t element) const;
    // The reduction of a target's resistance by ids 55..59; 0 for any other id.
    std::int32_t targetResistanceReduction(std::int32_t id) const;
    std::int32_t armourValue() const;
    // Percent 0..90 of physical damage taken away.
    double damageReduction(bool withLevel) const;
    std::int32_t blockChance() const;
    double damageToManaFraction() const;

    // ---- attack ----
    std::int32_t attackRating() const;
    std::int32_t spellHitRating() const;
    std::int32_t weaponDamage(bool maximum) const;
    std::int32_t physicalDamageMin() const;
    std::int32_t physicalDamageMax() const;
    // One hit's physical damage; draws once from the game's generator when the weapon has a
    // range.
    std::int32_t rollPhysicalDamage(bool ranged) const;
    std::int32_t criticalChance() const;
    std::int32_t criticalDamage() const;
    float walkRate() const;

    // ---- experience and attributes ----
    // The gain of a kill, 0 (and nothing changes) when the monster is too far below the hero.
    std::uint32_t addExperience(std::int32_t monsterLevel, std::int32_t baseExperience);
    void unlockClassSkill(std::int32_t level);
    bool spendAttributePoint(std::int32_t attribute);
    bool canSpendAttributePoints() const;
    // Whether some attribute's base is below its class maximum (one above it has no room).
    bool anyAttributeBelowMaximum() const;
    bool isAttributeAtMaximum(std::int32_t attribute) const;
    void resetAttributes();

    // ---- abilities ----
    // The level the hero casts a spell at, learned levels and bonuses together.
    std::int32_t abilityValue(std::int32_t spell) const;
    void listSpells(std::vector<HeroAbility*>& out, bool all);
    void listSkills(std::vector<HeroAbility*>& out, bool all);
    void listScrolls(std::vector<HeroAbility*>& out, bool all);
    // A null item clears the charged ability.
    void setChargedItem(ItemCharges* item);
    void refreshChargedItem();
    // Spends one charge; whether charges remain.
    bool useCharge();

    // ---- the character panel's texts ----
    void formatDamagePerSecond(StatText& out) const;
    void formatStrengthText(StatText& out) const;
    void formatMagicText(StatText& out) const;
    void formatDexterityText(StatText& out) const;
    void formatVitalityText(StatText& out) const;
    void formatFreePointsText(StatText& out) const;
    void formatMaxLifeText(StatText& out) const;
    void formatLifeText(StatText& out) const;
    void formatMaxManaText(StatText& out) const;
    void formatManaText(StatText& out) const;
    void formatArmourText(StatText& out) const;
    void formatAttackRatingText(StatText& out) const;
    void formatDamageText(StatText& out) const;
    // Element 11..14 (fire, lightning, magic, cold).
    void formatResistanceText(StatText& out, std::int32_t element) const;
    void formatSecondDamageText(StatText& out) const;
    void formatDamageVsDemonsText(StatText& out) const;
    void formatDamageVsUndeadText(StatText& out) const;
    void formatDamageVsThirdText(StatText& out) const;
    void formatReducePhysicalResistText(StatText& out) const;
    void formatReduceMagicResistText(StatText& out) const;
    void formatReduceFireResistText(StatText& out) const;
    void formatReduceLightningResistText(StatText& out) const;
    void formatReduceColdResistText(StatText& out) const;
    void formatCriticalChanceText(StatText& out) const;
    void formatCriticalDamageText(StatText& out) const;
    void formatAttackerDamageText(StatText& out) const;
    void formatBlockChanceText(StatText& out) const;
    void formatBlockRateText(StatText& out) const;
    void formatDamageTakenText(StatText& out) const;
    void formatDamageReductionText(StatText& out) const;
    void formatLightRadiusText(StatText& out) const;
    void formatSpellLevelBonusText(StatText& out) const;
    void formatSpellPowerText(StatText& out) const;
    void formatSpellHitText(StatText& out) const;

    // ---- sets and item spells ----
    // Piece is the piece's bit of the set's mask; false when it was worn already.
    bool addSetPiece(std::int32_t pieceBit, std::int32_t setId);
    bool removeSetPiece(std::int32_t setId, std::int32_t pieceBit);
    std::int32_t setPieceCount(std::int32_t setId) const;
    // Adds (apply) or takes away the bonuses of the set for the piece count: the full list with
    // every piece worn, else the partial bonuses the count reaches. Completing the set plays its
    // sound.
    virtual void applySetBonus(std::int32_t setId, std::int32_t pieces, bool apply);
    // One bonus of the set numbering put on (sign 1) or taken off (sign -1) the bonus entries.
    void applyItemProperty(std::int32_t code, std::int32_t p, std::int32_t q, int sign);
    // The monster form an item bonus gives (form p, appearance q), or takes back (p below 1).
    // Forms 12 and 14 are one pair: 12 with the two-handed look (8), 14 with any other.
    void applyFormProperty(std::int32_t p, std::int32_t q);
    void removeStrikeSpell(std::int32_t key) { strikeSpells.erase(key); }
    void removeStruckSpell(std::int32_t key) { struckSpells.erase(key); }
    // Append every spell in key order; true when the list is not empty.
    bool listStrikeSpells(std::vector<ItemSpell>& out) const;
    bool listStruckSpells(std::vector<ItemSpell>& out) const;

    // ---- character file ----
    // Each positions itself at its section.
    virtual void saveRecord(ByteBuffer& buffer) const;
    virtual void saveSpellLevels(ByteBuffer& buffer) const;
    virtual void saveKillCounts(ByteBuffer& buffer) const;
    virtual void loadRecord(ByteBuffer& buffer);
    virtual void loadSpellLevels(ByteBuffer& buffer);
    virtual void loadKillCounts(ByteBuffer& buffer);

    StatsOwner* owner = nullptr;
    std::array<StatEntry, kStatCount> base = withLevelOne();
    // Raised and lowered by items, set bonuses and timed effects.
    std::array<StatEntry, kStatCount> bonus{};
    std::int32_t heroClass = 0;
    std::int32_t armourLook = 0;
    std::int32_t weaponLook = 0;
    // Entry i of each array is the ability of id i, a loaded hero's as well as a new one's.
    std::array<HeroAbility, kSpellCount> spells = numbered<kSpellCount>(HeroAbility::kSpell);
    std::array<HeroAbility, kSkillCount> skills = numbered<kSkillCount>(HeroAbility::kSkill);
    std::array<HeroAbility, kScrollCount> scrolls = numbered<kScrollCount>(HeroAbility::kScroll);
    ItemCharges* chargedItem = nullptr;
    HeroAbility chargedAbility{};
    std::int32_t chargedActive = 0;
    std::array<std::int32_t, kSpellCount> spellBonus{};
    std::string name;
    // Set id -> worn pieces, one bit per piece.
    std::unordered_map<std::int32_t, std::int32_t> setPieces;
    // Ordered by key, so the hero's attacks try them in the same order every time.
    std::map<std::int32_t, ItemSpell> strikeSpells;
    std::map<std::int32_t, ItemSpell> struckSpells;
    std::uint32_t experience = 0;
    std::uint32_t nextLevelExperience = 0;
    std::array<std::int32_t, kMonsterKindCount> killCounts{};
    double life = 1;
    double mana = 0;
    double savedLife = 0;
    double savedMana = 0;
    std::int32_t lifePercent = 100;
    std::int32_t manaPercent = 100;
    std::int32_t difficulty = 0;

  private:
    template <std::size_t N>
    static std::array<HeroAbility, N> numbered(HeroAbility::Type type) {
        std::array<HeroAbility, N> entries{};
        for (std::size_t i = 0; i < N; ++i) {
            entries[i].type = type;
            entries[i].id = static_cast<std::int32_t>(i);
        }
        return entries;
    }
    static std::array<StatEntry, kStatCount> withLevelOne() {
        std::array<StatEntry, kStatCount> entries{};
        entries[Level].value = 1;
        return entries;
    }
    std::int32_t attributeMaximum(StatId id) const;
    void formatAttributeText(StatText& out, StatId id) const;
    void formatPoolText(StatText& out, double value, double maximum, bool isMaximum, StatId bonusId,
                        std::int32_t percent) const;
    void formatReduceResistText(StatText& out, StatId id) const;
    std::int32_t attributeDamageTerm(bool bow) const;
    // One end of the worn weapon's damage range, the shield's added when it strikes too.
    std::int32_t weaponRangeEnd(bool maximum) const;
    // The damage percent, the added damage and the attributes' term on top of a weapon's.
    float withDamageBonuses(float d, bool bow) const;
    // The weapon damage before its elemental part.
    float physicalDamage(bool maximum) const;
    // The bonus of the old piece count taken off and that of the new one put on.
    void exchangeSetBonus(std::int32_t setId, std::int32_t piecesBefore);
    void setLevelUpNotice(bool shown) const;
    void recheckEquipment() const;
    // Experience beyond the next level's end is put back to the start of the level, and the
    // attributes to the class's start with their points free again.
    void repairExperience();
};
