// The hero record, spell levels and kill counts in the character file.
#include "hero/CharacterStats.h"

#include <cmath>

#include "app/base/ByteBuffer.h"
#include "app/base/SaveLayout.h"
#include "hero/CharacterRecord.h"

namespace {

std::int32_t truncated(double value) {
    if (!(value > -2147483648.0)) return INT32_MIN;  // also NaN
    if (value >= 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(std::trunc(value));
}

template <std::size_t N>
void writeAll(ByteBuffer& buffer, int section, const std::array<std::int32_t, N>& values) {
    buffer.setCursor(savelayout::sectionOffset(section));
    for (std::int32_t v : values) buffer.writeInt32(v);
}

template <std::size_t N>
void readAll(ByteBuffer& buffer, int section, std::array<std::int32_t, N>& values) {
    buffer.setCursor(savelayout::sectionOffset(section));
    for (std::int32_t& v : values) v = buffer.readInt32();
}

}  // namespace

void CharacterStats::saveRecord(ByteBuffer& buffer) const {
    CharacterRecord r;
    r.name = name;
    r.heroClass = heroClass;
    r.level = level;
    r.experience = experience;
    r.nextLevelExperience = nextLevelExperience;
    r.strength = attributeBase[kStrength];
    r.magic = attributeBase[kMagic];
    r.dexterity = attributeBase[kDexterity];
    r.vitality = attributeBase[kVitality];
    r.freePoints = freePoints;
    r.life = truncated(life);
    r.mana = truncated(mana);
    buffer.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
    r.write(buffer);
}

void CharacterStats::loadRecord(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
    CharacterRecord r = CharacterRecord::read(buffer);
    name = r.name;
    heroClass = r.heroClass;
    level = r.level;
    experience = r.experience;
    nextLevelExperience = r.nextLevelExperience;
    attributeBase = {r.strength, r.magic, r.dexterity, r.vitality};
    freePoints = r.freePoints;
    life = r.life;
    mana = r.mana;
}

void CharacterStats::saveSpellLevels(ByteBuffer& buffer) const {
    writeAll(buffer, savelayout::kSpellLevelSection, spellLevels);
}
void CharacterStats::loadSpellLevels(ByteBuffer& buffer) {
    readAll(buffer, savelayout::kSpellLevelSection, spellLevels);
}
void CharacterStats::saveKillCounts(ByteBuffer& buffer) const {
    writeAll(buffer, savelayout::kKillCountSection, killCounts);
}
void CharacterStats::loadKillCounts(ByteBuffer& buffer) {
    readAll(buffer, savelayout::kKillCountSection, killCounts);
}
