// The unique item table: its rows and placeholders, the rows written out in full, the property
// rules over every unique, and the pick of a unique for a drop.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "common/Random.h"
#include "gfx/IconTable.h"
#include "itemdata/ItemBaseTable.h"
#include "itemdata/PropertyCodes.h"
#include "itemdata/UniqueItemTable.h"

using namespace itemdata;

namespace {

struct GivenProperty {
    int code, value, value2;
};

struct GivenUnique {
    int row;
    const char* name;
    int id, graphic, level, baseId, appearance, dropFlags;
    std::vector<GivenProperty> properties;
};

const GivenUnique kGivenUniques[] = {
    {0, "EMPTY", 207, 1, 0, 38, -1, 0, {}},
    {1, "EMPYREAN BAND", 1, 29, 10, 38, -1, 2, {{5, 2, 0}, {29, 20, 0}, {24, 20, 0}, {52, 1, 0}}},
    {2,
     "RING OF ENGAGEMENT",
     2,
     24,
     29,
     41,
     -1,
     1,
     {{48, 20, 30}, {25, 5, 10}, {24, 5, 10}, {28, 5, 10}, {62, 1, 0}, {52, 1, 0}, {16, -15, -10}}},
    {49,
     "NIGHTSCAPE",
     49,
     149,
     31,
     168,
     207,
     1,
     {{6, 50, 50},
      {70, 1, 1},
      {5, 10, 12},
      {97, 1, 2},
      {96, 1, 2},
      {95, 2, 3},
      {31, -70, -50},
      {29, -30, -20}}},
    {54,
     "WISDOM'S WRAP",
     54,
     149,
     8,
     67,
     231,
     1,
     {{7, 6, 10}, {2, 15, 20}, {23, 1, 0}, {94, 1, 2}, {93, 2, 3}, {16, 5, 0}, {4, -10, -5}}},
    {99,
     "STONECLEAVER",
     99,
     238,
     21,
     109,
     197,
     1,
     {{6, 16, 22},
      {101, 16, 8},
      {92, 16, 3},
      {44, 100, 125},
      {10, 75, 100},
      {9, 25, 30},
      {34, 60, 0}}},
    {111, "EMPTY", 111, 1, 0, 106, -1, 0, {}},
};

struct ListedUnique {
    int id;
    const char* name;
    int baseId, level, dropFlags;
};

// Every real unique: id (its row), name, base, level and drop flags (2 for the fixed rewards).
// clang-format off
const ListedUnique kRealUniques[] = {
    {1, "EMPYREAN BAND", 38, 10, 2},
    {2, "RING OF ENGAGEMENT", 41, 29, 1},
    {3, "RING OF TRUTH", 38, 7, 2},
    {4, "THE BLEEDER", 40, 18, 1},
    {5, "BRAMBLE", 38, 8, 1},
    {7, "STONE OF JORDAN", 42, 36, 1},
    {11, "MANALD HEAL", 40, 18, 1},
    {16, "OPTIC AMULET", 43, 15, 2},
    {17, "MAIDEN'S BROACH", 44, 25, 2},
    {18, "NOKOZAN RELIC", 44, 17, 1},
    {19, "THE EYE OF ETLICH", 45, 27, 1},
    {20, "THE MAHIM-OAK CURIO", 45, 33, 1},
    {27, "FOOL'S CREST", 51, 4, 1},
    {28, "GOTTERDAMERUNG", 57, 25, 1},
    {29, "HARLEQUIN' CREST", 134, 12, 2},
    {30, "HELM OF SPIRITS", 53, 10, 1},
    {31, "OVERLORD'S HELM", 54, 16, 1},
    {32, "ROYAL CIRCLET", 55, 27, 1},
    {33, "THINKING CAP", 52, 8, 1},
    {34, "THE UNDEAD CROWN", 131, 11, 2},
    {35, "VEIL OF STEEL", 133, 27, 2},
    {41, "TARNHELM", 153, 33, 1},
    {44, "ARKAINE'S VALOR", 126, 15, 2},
    {45, "DEMONSPIKE COAT", 80, 33, 1},
    {46, "GLADIATOR'S BANE", 71, 14, 1},
    {47, "LEATHER OF AUT", 69, 12, 1},
    {48, "GOLDSKIN", 78, 27, 1},
    {49, "NIGHTSCAPE", 168, 31, 1},
    {50, "THE RAINBOW CLOAK", 66, 6, 1},
    {51, "SCAVENGER CARAPACE", 76, 22, 1},
    {52, "SPARKLING MAIL", 73, 16, 1},
    {53, "TOWNSMAN'S COAT REMAINS", 64, 2, 1},
    {54, "WISDOM'S WRAP", 67, 8, 1},
    {55, "BATSKIN'S CAPE", 65, 4, 1},
    {56, "REGAL TABARD", 68, 10, 1},
    {57, "TWITCHTHROE", 70, 16, 1},
    {58, "ICEBLINK", 74, 20, 1},
    {59, "BONECHAIN ARMOR", 75, 22, 1},
    {60, "RATTLECAGE", 77, 28, 1},
    {61, "SILKS OF THE VICTOR", 79, 30, 1},
    {62, "THE SPIRIT VEST", 165, 24, 1},
    {63, "SWASHBUCKLER'S MANTLE", 166, 28, 1},
    {64, "DEATH'S SHROUD", 167, 30, 1},
    {67, "BLACK RAZOR", 113, 3, 1},
    {68, "THE GIBBOUS MOON", 114, 5, 1},
    {69, "THE DEFENDER", 115, 9, 1},
    {70, "THE FALCON'S TALON", 116, 12, 1},
    {71, "THE SPECTRAL EDGE", 117, 18, 1},
    {72, "THE EXECUTIONER'S BLADE", 118, 16, 1},
    {73, "INFERNO", 119, 21, 1},
    {74, "THE BONESAW", 120, 23, 1},
    {75, "THE VADUDIRE'S EDGE", 121, 24, 2},
    {76, "ICE SHANK", 121, 25, 1},
    {77, "THE GRYPHON'S CLAW", 113, 27, 1},
    {78, "THE SHADOWHAWK", 122, 28, 1},
    {79, "THE GRIZLLY", 123, 30, 1},
    {80, "GUARDIAN OF WESTMARCH", 124, 34, 1},
    {95, "ACE OF SPADES", 106, 5, 1},
    {96, "AGUINARA'S HATCHET", 106, 9, 1},
    {97, "GORESHOWEL", 107, 12, 1},
    {98, "SHARP BEAK", 108, 16, 1},
    {99, "STONECLEAVER", 109, 21, 1},
    {100, "THE CELESTIAL AXE", 110, 25, 1},
    {101, "THE MANGLER", 111, 29, 1},
    {102, "THE CHIEFTAN", 112, 34, 1},
    {110, "THE BUTCHER'S CLEAVER", 125, 8, 2},
    {115, "GNARLED ROOT", 97, 5, 1},
    {116, "SUICIDE BRANCH", 98, 8, 1},
    {117, "CRACKRUST", 99, 11, 1},
    {118, "LIGHTFORGE", 99, 28, 2},
    {119, "BARNAR'S STAR", 100, 16, 1},
    {120, "THE CELESTIAL STAR", 101, 20, 1},
    {121, "CORPSEMAKER", 102, 26, 1},
    {122, "DREAMFLANGE", 103, 30, 1},
    {123, "BONESNAP", 104, 26, 1},
    {124, "HAMMER OF JHOLM", 105, 34, 1},
    {135, "IMMOLATOR", 92, 5, 1},
    {136, "GLEAMSONG", 92, 8, 1},
    {137, "STAFF OF SHADOWS", 93, 11, 1},
    {138, "BONESHADE", 93, 14, 1},
    {139, "MEALSTORM", 94, 17, 1},
    {140, "MINDCRY", 95, 20, 1},
    {141, "THUNDERCALL", 95, 23, 1},
    {142, "THE PROTECTOR", 96, 27, 1},
    {143, "STORM SPIRE", 96, 30, 1},
    {154, "THE NEEDLER", 81, 5, 1},
    {155, "FLAMEDART", 82, 9, 1},
    {156, "THE CELESTIAL BOW", 83, 14, 1},
    {157, "DEADLY HUNTER", 84, 19, 1},
    {158, "FLESHSTINGER", 85, 24, 1},
    {159, "STORMSTRIKE", 86, 27, 1},
    {160, "BOW OF THE DEAD", 87, 28, 1},
    {172, "BLACKOAK SHIELD", 59, 10, 1},
    {173, "THE DEFLECTOR", 58, 5, 1},
    {176, "SPLIT SKULL SHIELD", 63, 29, 1},
    {179, "THE SHIELD WALL", 62, 26, 1},
    {184, "LENYMO", 46, 5, 1},
    {185, "SNAKECORD", 47, 13, 1},
    {186, "NIGHTSMOKE", 48, 22, 1},
};
// clang-format on

// The codes that unique items use.
bool usableUniqueCode(int code) {
    return (code >= 1 && code <= 45) || (code >= 47 && code <= 54) || (code >= 56 && code <= 65) ||
           code == 70 || code == 79 || code == 88 || code == 89 || (code >= 92 && code <= 97) ||
           (code >= 100 && code <= 103);
}

// Codes whose second number is no upper bound of a draw.
bool undrawn(int code) {
    return (code >= 12 && code <= 15) || code == 45 || code == 53 || code == 92 ||
           (code >= 66 && code <= 86) || code == 99 || code == 101 || code == 102;
}

bool placeholder(const UniqueItemRecord& row) {
    return std::string(row.name) == "EMPTY";
}

}  // namespace

TEST(UniqueItemTableTest, RealUniquesSitAtTheirIdsAmongPlaceholders) {
    int real = 0, sharedPlaceholders = 0;
    const std::set<int> ownIdPlaceholders = {111, 112, 113, 114, 153, 171};
    for (int row = 0; row < kUniqueItemCount; ++row) {
        const UniqueItemRecord& unique = uniqueItemRow(row);
        SCOPED_TRACE(row);
        if (placeholder(unique)) {
            EXPECT_EQ(unique.level, 0);
            EXPECT_EQ(unique.dropFlags, 0);
            EXPECT_EQ(unique.properties[0].code, 0);
            if (ownIdPlaceholders.count(row)) {
                EXPECT_EQ(unique.id, row);
            } else {
                EXPECT_EQ(unique.id, kEmptyUniqueId);
                EXPECT_EQ(unique.baseId, 38);
                EXPECT_EQ(unique.graphic, 1);
                ++sharedPlaceholders;
            }
        } else {
            ++real;
            EXPECT_EQ(unique.id, row);
            EXPECT_GT(unique.level, 0);
            EXPECT_TRUE(unique.dropFlags == 1 || unique.dropFlags == 2);
        }
    }
    EXPECT_EQ(real, 99);
    EXPECT_EQ(sharedPlaceholders, 102);  // row 0 and 101 more
    EXPECT_STREQ(detail::kUniqueItems[kUniqueItemTableRows - 1].name, "EMPTY");
    EXPECT_EQ(uniqueItemRow(153).baseId, 92);
    EXPECT_EQ(uniqueItemRow(171).baseId, 81);
}

// Every loaded row: the real uniques as listed, the placeholders with their own ids on their
// bases, and the shared placeholder everywhere else.
TEST(UniqueItemTableTest, EveryRowIsItsListedUniqueOrPlaceholder) {
    std::map<int, const ListedUnique*> real;
    for (const ListedUnique& unique : kRealUniques) real[unique.id] = &unique;
    ASSERT_EQ(real.size(), 99u);
    const std::map<int, int> ownIdBases = {{111, 106}, {112, 106}, {113, 106},
                                           {114, 106}, {153, 92},  {171, 81}};
    for (int row = 0; row < kUniqueItemCount; ++row) {
        const UniqueItemRecord& got = uniqueItemRow(row);
        SCOPED_TRACE("row " + std::to_string(row) + " " + got.name);
        if (real.count(row) != 0) {
            const ListedUnique& want = *real.at(row);
            EXPECT_EQ(got.id, want.id);
            EXPECT_STREQ(got.name, want.name);
            EXPECT_EQ(got.baseId, want.baseId);
            EXPECT_EQ(got.level, want.level);
            EXPECT_EQ(got.dropFlags, want.dropFlags);
            continue;
        }
        EXPECT_STREQ(got.name, "EMPTY");
        EXPECT_EQ(got.level, 0);
        EXPECT_EQ(got.dropFlags, 0);
        EXPECT_EQ(got.properties[0].code, 0);
        if (ownIdBases.count(row) != 0) {
            EXPECT_EQ(got.id, row);
            EXPECT_EQ(got.baseId, ownIdBases.at(row));
        } else {
            EXPECT_EQ(got.id, kEmptyUniqueId);
            EXPECT_EQ(got.baseId, 38);
            EXPECT_EQ(got.graphic, 1);
        }
    }
}

TEST(UniqueItemTableTest, WrittenOutRowsAreExactlyAsGiven) {
    for (const GivenUnique& given : kGivenUniques) {
        const UniqueItemRecord& row = uniqueItemRow(given.row);
        SCOPED_TRACE(given.name);
        EXPECT_STREQ(row.name, given.name);
        EXPECT_EQ(row.id, given.id);
        EXPECT_EQ(row.graphic, given.graphic);
        EXPECT_EQ(row.level, given.level);
        EXPECT_EQ(row.baseId, given.baseId);
        EXPECT_EQ(row.appearanceVariant, given.appearance);
        EXPECT_EQ(row.dropFlags, given.dropFlags);
        for (int slot = 0; slot < 9; ++slot) {
            const UniqueProperty& p = row.properties[slot];
            if (slot < static_cast<int>(given.properties.size())) {
                EXPECT_EQ(p.code, given.properties[slot].code);
                EXPECT_EQ(p.value, given.properties[slot].value);
                EXPECT_EQ(p.value2, given.properties[slot].value2);
            } else {
                EXPECT_EQ(p.code, 0);
            }
        }
    }
}

TEST(UniqueItemTableTest, EveryUniqueFillsItsSlotsWithUsableCodes) {
    for (int row = 0; row < kUniqueItemCount; ++row) {
        const UniqueItemRecord& unique = uniqueItemRow(row);
        if (placeholder(unique)) continue;
        SCOPED_TRACE(unique.name);
        int filled = 0;
        bool ended = false;
        for (const UniqueProperty& p : unique.properties) {
            if (p.code == 0) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "a property after an empty slot";
            ++filled;
            EXPECT_TRUE(usableUniqueCode(p.code)) << int(p.code);
            // The random-spell codes 93..98 print as the spell bonus they become.
            if (p.code < 93 || p.code > 98) {
                EXPECT_STRNE(uniquePropertyFormat(p.code), "NA");
            }
            // A drawn range one below its start would draw modulo 0.
            if (!undrawn(p.code) && p.value2 != 0) {
                EXPECT_NE(p.value2, p.value - 1);
            }
            if (p.code >= 66 && p.code <= 86) {
                EXPECT_GT(p.value2, 0);
            }
        }
        EXPECT_GE(filled, 2);
        EXPECT_LE(filled, 8);
        EXPECT_TRUE(hasItemBase(unique.baseId));
        // An own picture has its base's footprint.
        if (unique.graphic > 0) {
            const ItemBaseRecord& base = itemBase(unique.baseId);
            EXPECT_EQ(icons::iconSizeCode(unique.graphic), icons::iconSizeCode(base.graphic));
        }
    }
}

// A code that no unique carries leaves its line, its reading and its effect on the hero without
// a row to show them: every code the unique data use appears in some real unique.
TEST(UniqueItemTableTest, EveryUsableCodeIsCarriedBySomeUnique) {
    std::set<int> used;
    for (int row = 0; row < kUniqueItemCount; ++row) {
        for (const UniqueProperty& p : uniqueItemRow(row).properties) used.insert(p.code);
    }
    std::vector<int> unused;
    for (int code = 0; code < kPropertyCodeCount; ++code) {
        if (usableUniqueCode(code) && used.count(code) == 0) unused.push_back(code);
    }
    EXPECT_EQ(unused, std::vector<int>{});
}

TEST(UniqueItemTableTest, LookupsGoByIdWithTheFirstRowAsFallback) {
    EXPECT_EQ(uniqueGraphic(47), -1);  // LEATHER OF AUT shows its base's picture
    EXPECT_EQ(uniqueGraphic(500), 1);
    EXPECT_STREQ(uniqueItem(500).name, "EMPTY");
    EXPECT_EQ(uniqueItem(500).id, kEmptyUniqueId);
    EXPECT_STREQ(uniqueItem(80).name, "GUARDIAN OF WESTMARCH");
}

TEST(UniqueItemTableTest, PickTakesTheHighestLevelUniqueNotYetDropped) {
    std::unordered_set<std::int32_t> dropped;
    struct Case {
        int baseId, maxLevel, expected;
    };
    // EMPYREAN BAND and RING OF TRUTH are fixed rewards; the placeholders of base 106 never
    // qualify.
    const Case cases[] = {{38, 9, 5},   {113, 30, 77}, {113, 26, 67}, {106, 10, 96},
                          {106, 8, 95}, {38, 7, -1},   {38, 0, -1},   {113, -5, -1}};
    for (const Case& c : cases) {
        crt::ScriptedDraws draws({0});
        EXPECT_EQ(pickUniqueItem(dropped, c.baseId, c.maxLevel), c.expected)
            << c.baseId << " up to " << c.maxLevel;
    }
    dropped.insert(5);
    EXPECT_EQ(pickUniqueItem(dropped, 38, 9), -1);
    dropped.insert(77);
    crt::ScriptedDraws draws({0});
    EXPECT_EQ(pickUniqueItem(dropped, 113, 30), 67);
}

TEST(UniqueItemTableTest, UniquesOfOneLevelAreDrawnBetween) {
    const std::unordered_set<std::int32_t> dropped;
    {
        crt::ScriptedDraws draws({0});
        EXPECT_EQ(pickUniqueItem(dropped, 40, 20), 4);
        EXPECT_EQ(draws.remaining(), 0u);
    }
    crt::ScriptedDraws draws({1});
    EXPECT_EQ(pickUniqueItem(dropped, 40, 20), 11);
}
