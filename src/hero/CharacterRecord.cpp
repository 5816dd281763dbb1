// Reading and writing the hero record; a damaged name never runs into the integers.
#include "hero/CharacterRecord.h"

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/CharacterStats.h"

std::string storedHeroName(const std::string& name) {
    // When the name has no NUL, find() gives npos and substr() keeps the whole string.
    std::string stored = name.substr(0, name.find('\0'));
    if (stored.size() > kMaxHeroNameLength) stored.resize(kMaxHeroNameLength);
    return stored;
}

std::string readHeroName(ByteBuffer& buffer) {
    std::string name;
    while (name.size() < kMaxHeroNameLength && buffer.cursor() < buffer.capacity()) {
        std::uint8_t byte = buffer.readByte();
        // The cursor now stands just past the NUL, where the integers begin. Their place therefore
        // depends on the name: after "Bob" they start 4 bytes in, after a name of 31 bytes 32
        // bytes in.
        if (byte == 0) return name;
        name += static_cast<char>(byte);
    }
    buffer.readByte();  // the NUL's place, whatever it holds
    return name;
}

void CharacterRecord::write(ByteBuffer& buffer) const {
    // The name goes through storedHeroName() so that the NUL written next is the first one in the
    // record and readHeroName() finds the integers right after it.
    for (char c : storedHeroName(name)) buffer.writeByte(static_cast<std::uint8_t>(c));
    buffer.writeByte(0);
    buffer.writeInt32(heroClass);
    buffer.writeInt32(level);
    // Both experience values are unsigned but travel as signed integers; read() casts them back,
    // so values above 2^31 survive the round trip.
    buffer.writeInt32(static_cast<std::int32_t>(experience));
    buffer.writeInt32(static_cast<std::int32_t>(nextLevelExperience));
    buffer.writeInt32(strength);
    buffer.writeInt32(magic);
    buffer.writeInt32(dexterity);
    buffer.writeInt32(vitality);
    buffer.writeInt32(freePoints);
    buffer.writeInt32(life);
    buffer.writeInt32(mana);
}

CharacterRecord CharacterRecord::read(ByteBuffer& buffer) {
    CharacterRecord r;
    r.name = readHeroName(buffer);
    // The fields must be read in exactly the order write() puts them, as nothing in the record
    // marks which is which.
    r.heroClass = buffer.readInt32();
    r.level = buffer.readInt32();
    r.experience = static_cast<std::uint32_t>(buffer.readInt32());
    r.nextLevelExperience = static_cast<std::uint32_t>(buffer.readInt32());
    r.strength = buffer.readInt32();
    r.magic = buffer.readInt32();
    r.dexterity = buffer.readInt32();
    r.vitality = buffer.readInt32();
    r.freePoints = buffer.readInt32();
    r.life = buffer.readInt32();
    r.mana = buffer.readInt32();
    return r;
}

// Reports only the first damage it meets, class before level before spell levels. Attributes, free
// points, life, mana and experience are not judged here; CharacterStats::loadRecord() raises life
// to at least 1 and checks the experience against the level.
std::string heroSectionsDamage(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kRecordSection));
    const CharacterRecord r = CharacterRecord::read(buffer);
    if (r.heroClass < 0 || r.heroClass >= kHeroClassCount) {
        return "the hero record holds class " + std::to_string(r.heroClass) + ", not one of 0..5.";
    }
    if (r.level < 1 || r.level > kMaxHeroLevel) {
        return "the hero record holds level " + std::to_string(r.level) + ", outside 1..60.";
    }
    buffer.setCursor(savelayout::sectionOffset(savelayout::kSpellLevelSection));
    for (int spell = 0; spell < CharacterStats::kSpellCount; ++spell) {
        const std::int32_t level = buffer.readInt32();
        if (level < 0 || level > kMaxSavedSpellLevel) {
            return "spell " + std::to_string(spell) + " is saved at level " +
                   std::to_string(level) + ", outside 0.." + std::to_string(kMaxSavedSpellLevel) +
                   ".";
        }
    }
    return "";
}
