// The hero record of the character file: the name, then eleven integers right after its NUL.
#pragma once
#include <cstdint>
#include <string>

class ByteBuffer;

constexpr std::size_t kMaxHeroNameLength = 31;
constexpr std::int32_t kHeroClassCount = 6;
constexpr std::int32_t kMaxHeroLevel = 60;
// Above this a learned spell level can only be damage: no spell is cast at a higher one.
constexpr std::int32_t kMaxSavedSpellLevel = 127;

struct CharacterRecord {
    std::string name;
    std::int32_t heroClass = 0;
    std::int32_t level = 1;
    std::uint32_t experience = 0;
    std::uint32_t nextLevelExperience = 0;
    std::int32_t strength = 0;
    std::int32_t magic = 0;
    std::int32_t dexterity = 0;
    std::int32_t vitality = 0;
    std::int32_t freePoints = 0;
    std::int32_t life = 0;
    std::int32_t mana = 0;

    // Writes at the cursor: at most 31 bytes of the name, a NUL, the integers.
    void write(ByteBuffer& buffer) const;
    // Reads at the cursor. A name runs to its NUL but never beyond 31 bytes: a
    // missing NUL reads as if it stood after the 31st byte.
    static CharacterRecord read(ByteBuffer& buffer);

    // Class 0..5 and level 1..60: what the rest of the game can index tables with.
    bool inRange() const { return classAndLevelInRange(heroClass, level); }
    static bool classAndLevelInRange(std::int32_t heroClass, std::int32_t level) {
        return heroClass >= 0 && heroClass < kHeroClassCount && level >= 1 &&
               level <= kMaxHeroLevel;
    }
};

// Why the hero record and spell levels of a character image cannot be loaded, as a sentence;
// empty when they can. Every value that later indexes a table is checked; the cursor moves.
std::string heroSectionsDamage(ByteBuffer& buffer);

// The name as stored: at most 31 bytes, cut at an embedded NUL.
std::string storedHeroName(const std::string& name);
// A name read at the cursor under the rule of CharacterRecord::read; the cursor ends past it.
std::string readHeroName(ByteBuffer& buffer);
