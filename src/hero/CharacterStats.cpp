// The hero's set-up for a class, experience and level-ups, attribute points, and the three
// sections of the character file the stats own.
#include "hero/CharacterStats.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"
#include "hero/AbilityTables.h"
#include "hero/CharacterRecord.h"
#include "hero/ExperienceTable.h"
#include "hero/HeroClassTables.h"
#include "hero/StatsOwner.h"

namespace {

constexpr std::int32_t kFreePointsPerLevel = 5;
constexpr std::int32_t kSkillsPerClass = 5;
// The character levels at which the class's five skills open, in the class's skill order.
constexpr std::array<std::int32_t, kSkillsPerClass> kClassSkillLevels = {1, 8, 16, 24, 32};
// The experience factor per level of difference, kept in single precision as the gains were
// always reckoned with it (a kill 10 levels below gives 24 of 100, not 25).
constexpr float kLevelDifferenceFactor = 0.075f;

// Drops the fraction towards zero (37.9 gives 37, -3.7 gives -3) and pins values outside the
// 32-bit range to its ends, because casting such a double straight to an integer is undefined. The
// first test is written negated so that NaN, which fails every comparison, lands there too.
std::int32_t truncated(double value) {
    if (!(value > -2147483648.0)) return INT32_MIN;  // also NaN
    if (value >= 2147483647.0) return INT32_MAX;
    return static_cast<std::int32_t>(std::trunc(value));
}

// Each section is written from its own offset, so sections can be saved in any order. No count is
// stored: the array's size N alone fixes how many integers readAll() later takes back, and
// changing it changes the file layout.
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

CharacterStats::CharacterStats(StatsOwner* statsOwner, const std::string& heroName,
                               std::int32_t newClass)
    : owner(statsOwner) {
    initForClass(newClass, heroName);
}

// Sets up a new hero in place: the level and class values come first, then the ability lists, then
// life and mana, and last the skill that opens at level 1. It also works without an owner, in
// which case the difficulty is 0.
void CharacterStats::initForClass(std::int32_t newClass, const std::string& heroName) {
    name = heroName;
    heroClass = newClass;
    armourLook = 0;
    weaponLook = 0;
    experience = 0;
    nextLevelExperience = experience::levelEnd(1);
    base[Level].value = 1;

    const heroclass::ClassTable& table = heroclass::classTable(heroClass);
    for (StatId id : {Strength, Magic, Dexterity, Vitality}) {
        base[id].value = table.startingAttributes[attributeSlot(id)];
    }
    base[LifeRegeneration].value = table.lifeRegeneration;
    base[ManaRegeneration].value = table.manaRegeneration;
    base[CriticalChance].value = table.criticalChance;
    base[CriticalDamage].value = table.criticalDamage;
    base[LightRadius].value = 16;

    killCounts.fill(0);
    for (int i = 0; i < kSpellCount; ++i) spells[i] = {HeroAbility::kSpell, i};
    spellBonus.fill(0);
    for (int i = 0; i < kScrollCount; ++i) scrolls[i] = {HeroAbility::kScroll, i, 1};
    for (int i = 0; i < kSkillCount; ++i) skills[i] = {HeroAbility::kSkill, i};

    lifePercent = 100;
    manaPercent = 100;
    chargedItem = nullptr;
    chargedAbility = {};
    chargedActive = 0;
    // Has to follow the loop that rebuilds skills, which would overwrite this level. The same
    // holds for unlockClassSkill(1) below.
    skills[kAttackSkill].level = 1;

    // The maxima are asked only once the level and attributes hold the new class's values.
    life = savedLife = maxLife();
    mana = savedMana = maxMana();
    setPieces.clear();
    strikeSpells.clear();
    struckSpells.clear();

    unlockClassSkill(1);
    difficulty = owner ? owner->gameDifficulty() : 0;
}

std::int32_t CharacterStats::attributeTotal(StatId id) const {
    std::int32_t value = total(id);
    // The bonus to all attributes counts only for strength, magic, dexterity and vitality; for any
    // other stat this is the plain total.
    if (isAttribute(id)) value += bonus[AllAttributes].value;
    return value;
}

std::uint32_t CharacterStats::addExperience(std::int32_t monsterLevel,
                                            std::int32_t baseExperience) {
    // A monster 4 levels above the hero gives 130 of 100, one 13 levels below gives 2, and from 14
    // levels below the factor is negative and the kill gives nothing.
    const double factor = double(monsterLevel - level()) * double(kLevelDifferenceFactor) + 1.0;
    const double reckoned = std::trunc(factor * double(baseExperience));
    if (reckoned < 0) return 0;
    const std::uint32_t gain = reckoned >= double(std::numeric_limits<std::uint32_t>::max())
                                   ? std::numeric_limits<std::uint32_t>::max()
                                   : static_cast<std::uint32_t>(reckoned);

    // Experience stops at the last level's end rather than running past 2^32 back to 0.
    const std::uint32_t cap = experience::levelEnd(experience::kMaxLevel);
    // The subtraction is reached only while experience is below the cap, so it cannot wrap. With
    // 100 left to the cap, a gain of 250 stops at the cap and a gain of 60 is added whole.
    // Experience already above the cap stays as it is.
    experience = experience >= cap || gain >= cap - experience ? std::max(experience, cap)
                                                               : experience + gain;

    // One large gain can carry the hero through several levels, and each pass pays its own points,
    // refill and skill.
    while (experience >= nextLevelExperience && level() < experience::kMaxLevel) {
        // Must come before the level is raised: level() + 1 is the level being entered, so
        // afterwards nextLevelExperience is the end of the hero's current level.
        nextLevelExperience = experience::levelEnd(level() + 1);
        base[FreePoints].value += kFreePointsPerLevel;
        base[Level].value += 1;
        if (owner) owner->onLevelUp();
        life = maxLife();
        mana = maxMana();
        unlockClassSkill(level());
        setLevelUpNotice(true);
    }
    // This is the reckoned gain, even when the cap let less of it through.
    return gain;
}

// Opens the skill belonging to exactly this level and nothing for the levels below it. A caller
// that passes over several levels must therefore call it for each one, as addExperience() and
// loadSpellLevels() do.
void CharacterStats::unlockClassSkill(std::int32_t characterLevel) {
    if (heroClass < 0 || heroClass >= heroclass::kClassCount) return;
    for (int i = 0; i < kSkillsPerClass; ++i) {
        if (kClassSkillLevels[i] != characterLevel) continue;
        // Skill ids run in blocks of five per class: class 2 at level 16 matches i = 2 and opens
        // skill 12. The class check above keeps this index from going negative or past the last
        // class.
        const std::int32_t skill = kSkillsPerClass * heroClass + i;
        if (AbilityTables::current().skillAvailable(skill)) skills[skill].level = 1;
    }
}

bool CharacterStats::spendAttributePoint(std::int32_t attribute) {
    // Without a point to spend nothing is raised, so the free points never go below 0.
    const bool raised = isAttribute(attribute) && total(FreePoints) >= 1 &&
                        base[attribute].value < attributeMaximum(StatId(attribute));
    // The point and the attribute move together, and both are base values. Bonuses do not count
    // towards the maximum. The equipment is rechecked after the change so that it is judged by the
    // new attribute.
    if (raised) {
        base[attribute].value += 1;
        base[FreePoints].value -= 1;
        recheckEquipment();
    }
    // Runs after a refused request too, so the notice goes away as soon as there are no points
    // left or no attribute can take one.
    if (!canSpendAttributePoints()) setLevelUpNotice(false);
    return raised;
}

bool CharacterStats::canSpendAttributePoints() const {
    return total(FreePoints) >= 1 && anyAttributeBelowMaximum();
}

bool CharacterStats::anyAttributeBelowMaximum() const {
    for (StatId id : {Strength, Magic, Dexterity, Vitality}) {
        if (base[id].value < attributeMaximum(id)) return true;
    }
    return false;
}

bool CharacterStats::isAttributeAtMaximum(std::int32_t attribute) const {
    if (!isAttribute(attribute)) return false;
    return base[attribute].value == attributeMaximum(StatId(attribute));
}

// The id must be one of the four attributes, because attributeSlot() turns it into an index;
// callers check isAttribute() first or loop over the four.
std::int32_t CharacterStats::attributeMaximum(StatId id) const {
    return heroclass::classTable(heroClass).attributeMaxima[attributeSlot(id)];
}

void CharacterStats::resetAttributes() {
    const heroclass::ClassTable& table = heroclass::classTable(heroClass);
    // Summed wide: the attributes may come from a damaged file, far past anything a hero buys.
    std::int64_t points = base[FreePoints].value;
    for (StatId id : {Strength, Magic, Dexterity, Vitality}) {
        const std::int32_t start = table.startingAttributes[attributeSlot(id)];
        // Every point above the class's start is handed back: with 3 free points and a single
        // attribute at 42 that started at 30, the hero ends with 15. An attribute below its start
        // lowers the sum instead.
        points += std::int64_t{base[id].value} - start;
        base[id].value = start;
    }
    base[FreePoints].value = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(points, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    recheckEquipment();
}

void CharacterStats::setLevelUpNotice(bool shown) const {
    if (owner) owner->setLevelUpNotice(shown);
}

void CharacterStats::recheckEquipment() const {
    if (owner) owner->recheckEquipment();
}

void CharacterStats::saveRecord(ByteBuffer& buffer) const {
    CharacterRecord r;
    r.name = name;
    r.heroClass = heroClass;
    r.level = level();
    r.experience = experience;
    r.nextLevelExperience = nextLevelExperience;
    // The attributes are saved as base values, without bonuses, since loadRecord() puts them
    // straight back into base.
    r.strength = base[Strength].value;
    r.magic = base[Magic].value;
    r.dexterity = base[Dexterity].value;
    r.vitality = base[Vitality].value;
    r.freePoints = base[FreePoints].value;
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
    base[Level].value = r.level;
    experience = r.experience;
    nextLevelExperience = r.nextLevelExperience;
    base[Strength].value = r.strength;
    base[Magic].value = r.magic;
    base[Dexterity].value = r.dexterity;
    base[Vitality].value = r.vitality;
    base[FreePoints].value = r.freePoints;
    // A hero saved as it died (its life truncated to 0) comes back alive.
    life = std::max(r.life, 1);
    mana = r.mana;
    if (base[FreePoints].value > 0) setLevelUpNotice(true);
    // Needs the class, level, experience and attributes already in place: it compares by level and
    // may reset the attributes to the class's start.
    repairExperience();
}

void CharacterStats::repairExperience() {
    const std::int32_t lvl = level();
    // Defined for the levels a hero can still leave; the save manager refuses any other.
    if (lvl < 1 || lvl >= experience::kMaxLevel) return;
    // Some excess is tolerated: a level 5 hero may hold experience up to the end of level 6 before
    // anything is changed.
    if (experience <= experience::levelEnd(lvl + 1)) return;
    // More than the next level too: the experience was tampered with, and so may the
    // attributes bought with its points have been.
    experience = experience::levelEnd(lvl - 1);
    // The level itself is kept. A level 5 hero restarts from the end of level 4 and needs the end
    // of level 5 to advance, with the spent attribute points free again.
    nextLevelExperience = experience::levelEnd(lvl);
    resetAttributes();
}

void CharacterStats::saveSpellLevels(ByteBuffer& buffer) const {
    std::array<std::int32_t, kSpellCount> levels{};
    for (int i = 0; i < kSpellCount; ++i) levels[i] = spells[i].level;
    writeAll(buffer, savelayout::kSpellLevelSection, levels);
}
// Must run after loadRecord(), because the hero's class and level decide which class skills are
// opened again.
void CharacterStats::loadSpellLevels(ByteBuffer& buffer) {
    std::array<std::int32_t, kSpellCount> levels{};
    readAll(buffer, savelayout::kSpellLevelSection, levels);
    for (int i = 0; i < kSpellCount; ++i) spells[i].level = levels[i];
    // Class skills are not saved: every one the hero's level has reached is known again.
    for (std::int32_t l = 1; l <= level(); ++l) unlockClassSkill(l);
}
void CharacterStats::saveKillCounts(ByteBuffer& buffer) const {
    // Unlike the spell levels, the counts are already a plain integer array, so they pass to the
    // file without a copy.
    writeAll(buffer, savelayout::kKillCountSection, killCounts);
}
void CharacterStats::loadKillCounts(ByteBuffer& buffer) {
    readAll(buffer, savelayout::kKillCountSection, killCounts);
}
