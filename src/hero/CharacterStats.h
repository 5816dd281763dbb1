// The hero's numbers as far as the character file holds them: record, spell levels, kill counts.
#pragma once
#include <array>
#include <cstdint>
#include <string>

class ByteBuffer;

class CharacterStats {
public:
    enum Attribute { kStrength = 0, kMagic = 1, kDexterity = 2, kVitality = 3 };
    static constexpr int kSpellCount = 64;
    static constexpr int kMonsterKindCount = 150;

    virtual ~CharacterStats() = default;

    std::string name;
    std::int32_t heroClass = 0;
    std::int32_t level = 1;
    std::uint32_t experience = 0;
    std::uint32_t nextLevelExperience = 0;
    std::array<std::int32_t, 4> attributeBase{};
    std::array<std::int32_t, 4> attributeBonus{};
    std::int32_t allAttributesBonus = 0;
    std::int32_t freePoints = 0;
    double life = 1;
    double mana = 0;
    std::array<std::int32_t, kSpellCount> spellLevels{};
    std::array<std::int32_t, kMonsterKindCount> killCounts{};

    // Base + bonus + the bonus to all attributes.
    std::int32_t attributeTotal(Attribute a) const {
        return attributeBase[a] + attributeBonus[a] + allAttributesBonus;
    }

    // Each positions itself at its section.
    virtual void saveRecord(ByteBuffer& buffer) const;
    virtual void saveSpellLevels(ByteBuffer& buffer) const;
    virtual void saveKillCounts(ByteBuffer& buffer) const;
    virtual void loadRecord(ByteBuffer& buffer);
    virtual void loadSpellLevels(ByteBuffer& buffer);
    virtual void loadKillCounts(ByteBuffer& buffer);
};
