// The name-part tables and the registry of generated monster names.
#include "actors/MonsterNameRegistry.h"

#include <vector>

#include "actors/MonsterTables.h"
#include "common/Random.h"

namespace actors {

namespace {

// Builds monster names out of word tables and keeps them under integer keys. generateName turns a
// graphics id into a one-bit mask through nameFilterMask, draws a random form, lets drawPart pick
// among the table rows that share the mask's bit, and files the text with a colour in entries_
// under nextKey_. nameOf and colourOf look that key up later and answer a fallback when it isn't
// there. Users of instance() share one map and one counter. Row order in the tables matters,
// because a draw is an index into the filtered rows.
const MonsterNamePart kPrefixes[] = {
    {"GLOOM", 0x07},      {"GRAY", 0x07},       {"DIRE", 0x8C},        {"BLACK", 0x07},
    {"SHADOW", 0x07},     {"HAZE", 0x84},       {"WIND", 0x84},        {"STORM", 0x04},
    {"WARP", 0x84},       {"NIGHT", 0x03},      {"MOON", 0x04},        {"STAR", 0x04},
    {"PIT", 0x87},        {"FIRE", 0x07},       {"COLD", 0x07},        {"SEETHE", 0x87},
    {"SHARP", 0x87},      {"ASH", 0x87},        {"BLADE", 0x07},       {"STEEL", 0x07},
    {"STONE", 0x07},      {"RUST", 0x07},       {"MOLD", 0x07},        {"BLIGHT", 0x83},
    {"PLAGUE", 0x83},     {"ROT", 0x83},        {"OOZE", 0x83},        {"PUKE", 0x83},
    {"SNOT", 0x83},       {"BILE", 0x83},       {"BLOOD", 0x87},       {"PULSE", 0x84},
    {"GUT", 0x87},        {"GORE", 0x87},       {"FLESH", 0x87},       {"BONE", 0x87},
    {"SPINE", 0x87},      {"MIND", 0x07},       {"SPIRIT", 0x07},      {"SOUL", 0x07},
    {"WRATH", 0x07},      {"GRIEF", 0x07},      {"FOUL", 0x87},        {"VILE", 0x87},
    {"SIN", 0x07},        {"CHAOS", 0x07},      {"DREAD", 0x07},       {"DOOM", 0x87},
    {"BANE", 0x87},       {"DEATH", 0x87},      {"VIPER", 0x8C},       {"DRAGON", 0x8C},
    {"DEVIL", 0x07},      {"KNIGHT", 0x40},     {"BARON", 0x68},       {"LORD", 0x68},
    {"SIR", 0x60},        {"DUKE", 0x68},       {"PRINCE", 0x68},      {"MAGNATE", 0x60},
    {"LIEUTENANT", 0x48}, {"WARMASTER", 0x48},  {"LADY", 0x10},        {"PRINCESS", 0x10},
    {"BARONESS", 0x10},   {"QUEEN", 0x10},      {"NUN", 0x10},         {"CONCUBINE", 0x10},
    {"CHANCELLOR", 0x60}, {"ASTROLOGER", 0x20}, {"NECROMANCER", 0x20}, {"JUDGE", 0x20},
    {"ADVISOR", 0x20},    {"MAGISTRATE", 0x20}, {"CASTELLAN", 0x60},   {"INQUISTOR", 0x20},
    {"PRIEST", 0x20},     {"BISHOP", 0x20},     {"DIOCESAN", 0x20},    {"SCHOLAR", 0x20},
};

// A row may serve several graphics groups: ABAET at 0x60 answers to masks 0x40 and 0x20. Every
// form uses this table, so a mask bit without a row here would put NONAME in all names of that
// group.
const MonsterNamePart kNames[] = {
    {"TOUCH", 0x07},     {"SPELL", 0x07},       {"FEAST", 0x87},     {"WOUND", 0x87},
    {"GRIN", 0x87},      {"MAIM", 0x87},        {"HACK", 0x87},      {"BITE", 0x87},
    {"REND", 0x87},      {"BURN", 0x04},        {"RIP", 0x87},       {"KILL", 0x87},
    {"CALL", 0x04},      {"VEX", 0x04},         {"JADE", 0x04},      {"WEB", 0x84},
    {"SHIELD", 0x04},    {"KILLER", 0x87},      {"RAZOR", 0x87},     {"DRINKER", 0x87},
    {"SHIFTER", 0x84},   {"CRAWLER", 0x84},     {"DANCER", 0x94},    {"BENDER", 0x84},
    {"WEAVER", 0x84},    {"EATER", 0x07},       {"WIDOW", 0x80},     {"MAGGOT", 0x80},
    {"SPAWN", 0x83},     {"WIGHT", 0x03},       {"GRUMBLE", 0x03},   {"GROWLER", 0x83},
    {"SNARL", 0x83},     {"WOLF", 0x80},        {"CROW", 0x80},      {"HAWK", 0x80},
    {"CLOUD", 0x84},     {"BANG", 0x84},        {"HEAD", 0x07},      {"SKULL", 0x87},
    {"BROW", 0x07},      {"EYE", 0x07},         {"MAW", 0x84},       {"TONGUE", 0x84},
    {"FANG", 0x84},      {"HORN", 0x84},        {"THORN", 0x84},     {"CLAW", 0x84},
    {"FIST", 0x04},      {"HEART", 0x04},       {"SHANK", 0x04},     {"SKIN", 0x84},
    {"WING", 0x84},      {"POX", 0x17},         {"FESTER", 0x07},    {"BLISTER", 0x07},
    {"PUS", 0x03},       {"SLIME", 0x03},       {"DROOL", 0x03},     {"FROTH", 0x03},
    {"SLUDGE", 0x03},    {"VENOM", 0x03},       {"POISON", 0x03},    {"BREAK", 0x04},
    {"SHARD", 0x04},     {"FLAME", 0x04},       {"MAUL", 0x04},      {"THIRST", 0x04},
    {"LUST", 0x04},      {"ABOMINATION", 0x07}, {"FILTH", 0x07},     {"ABAET", 0x60},
    {"AGHON", 0x60},     {"AUDEN", 0x60},       {"ACHARD", 0x60},    {"AHALFAR", 0x60},
    {"BADEEK", 0x60},    {"BREDERE", 0x60},     {"BUTHOMAR", 0x60},  {"BADUK", 0x60},
    {"CELORN", 0x60},    {"CESPAR", 0x60},      {"CUSMIRK", 0x60},   {"DALMARN", 0x60},
    {"DAERMOD", 0x60},   {"DERRIN", 0x60},      {"DAFEARON", 0x60},  {"DUKRAN", 0x60},
    {"EARD", 0x60},      {"ECKARD", 0x60},      {"ETBURN", 0x60},    {"ERIDAN", 0x60},
    {"FENRIRR", 0x60},   {"FYDAR", 0x60},       {"FILDON", 0x60},    {"GHOM", 0x60},
    {"GEMEDES", 0x60},   {"GYBRUSH", 0x60},     {"HALMAR", 0x60},    {"HEZAK", 0x60},
    {"HERMUCK", 0x60},   {"ISEN", 0x60},        {"ITHRIC", 0x60},    {"KILBURN", 0x60},
    {"LACKUS", 0x60},    {"LADERIC", 0x60},     {"LESPHARES", 0x60}, {"MIPHATES", 0x60},
    {"MYTHIL", 0x60},    {"MESAH", 0x60},       {"MITAR", 0x60},     {"NAMORN", 0x60},
    {"NOTHAR", 0x60},    {"OHETHLIC", 0x60},    {"PELPHIDES", 0x60}, {"PHEMEDES", 0x60},
    {"PHEXIDES", 0x60},  {"QEISAN", 0x60},      {"QIDAN", 0x60},     {"QYSAN", 0x60},
    {"RETH", 0x60},      {"RITIC", 0x60},       {"RANDAR", 0x60},    {"RETHIK", 0x60},
    {"ROPHAN", 0x60},    {"RULRINDALE", 0x60},  {"SAMON", 0x60},     {"SABAL", 0x60},
    {"SAFILIX", 0x60},   {"SETH", 0x60},        {"SITHIK", 0x60},    {"TEMILFIST", 0x60},
    {"TUSDAR", 0x60},    {"TOLSAR", 0x60},      {"UGMAR", 0x60},     {"VALYNARD", 0x60},
    {"VESPAR", 0x60},    {"VINALD", 0x60},      {"VILAN", 0x60},     {"VOLUX", 0x60},
    {"WITFAR", 0x60},    {"XITHYL", 0x60},      {"YSSIK", 0x60},     {"ZOTAR", 0x60},
    {"ZESSFAR", 0x60},   {"ZERIN", 0x60},       {"ZAKARN", 0x60},    {"ANTEIA", 0x10},
    {"ANICULA", 0x10},   {"DELIA", 0x10},       {"FABULA", 0x10},    {"GANYMEDES", 0x10},
    {"MACARIA", 0x10},   {"RHEA", 0x10},        {"SHIRIN", 0x10},    {"TIMANDRA", 0x10},
    {"ZENOBIA", 0x10},   {"PENTHESILEA", 0x10}, {"FURIA", 0x10},     {"HYDRA", 0x10},
    {"SCYLIA", 0x10},    {"THALIA", 0x10},      {"DIONNE", 0x10},    {"VALESKA", 0x10},
    {"SERPENTIA", 0x10}, {"CARABIA", 0x10},     {"DAEVA", 0x10},     {"DECARBIA", 0x10},
    {"EMPUSA", 0x10},    {"MASTEMA", 0x10},     {"NAPHULA", 0x10},   {"XEZBETH", 0x10},
    {"AAMON", 0x08},     {"ABADDON", 0x08},     {"ABALAM", 0x08},    {"ABRAXAS", 0x08},
    {"AGIEL", 0x08},     {"ANDROMALIUS", 0x08}, {"ARCHON", 0x08},    {"AZAZEL", 0x08},
    {"BAPHOMET", 0x08},  {"BEBALL", 0x08},      {"BUKAVAC", 0x08},   {"BELPHEGOR", 0x08},
    {"DENJAL", 0x08},    {"DZOAVITS", 0x08},    {"ELIGOS", 0x08},    {"FORNEUS", 0x08},
    {"HALPHAS", 0x08},   {"IFRIT", 0x08},       {"IBLIS", 0x08},     {"JINN", 0x08},
    {"LECHIES", 0x08},   {"LEVIATHAN", 0x08},   {"MALPHAS", 0x08},   {"MOLOCH", 0x08},
    {"NAAMAH", 0x08},    {"OROBAS", 0x08},      {"PHENEX", 0x08},    {"PHRUFLAS", 0x08},
    {"RAHAB", 0x08},     {"SALEOS", 0x08},      {"SEMYAZ", 0x08},    {"STOLAS", 0x08},
    {"TANIN", 0x08},     {"VALAC", 0x08},       {"XAPHAN", 0x08},    {"YETER'EL", 0x08},
    {"ZAGAN", 0x08},     {"ZIMINIAR", 0x08},
};

// The texts have no leading blank, since generateName puts it in. THE HAMMER at 0x4C fits masks
// 0x40, 0x08 and 0x04.
const MonsterNamePart kAppellations[] = {
    {"THE HAMMER", 0x4C},      {"THE AXE", 0x4C},       {"THE SHARP", 0xCF},
    {"THE JAGGED", 0x8F},      {"THE FLAYER", 0xCF},    {"THE SLASHER", 0xCF},
    {"THE IMPALER", 0xCF},     {"THE HUNTER", 0xCF},    {"THE SLAYER", 0xCF},
    {"THE MAULER", 0x4F},      {"THE DESTROYER", 0x4F}, {"THE QUICK", 0xCF},
    {"THE MAD", 0x6F},         {"THE WRAITH", 0x03},    {"THE SHADE", 0x8F},
    {"THE STALKER", 0xDF},     {"THE DEAD", 0x03},      {"THE UNHOLY", 0x7F},
    {"THE HOWLER", 0x8C},      {"THE GRIM", 0xEF},      {"THE DARK", 0xEF},
    {"THE TAINTED", 0xEF},     {"THE UNCLEAN", 0xFF},   {"THE HUNGRY", 0x9F},
    {"THE COLD", 0x9F},        {"THE TORMENTOR", 0x7F}, {"THE HARVESTER", 0x6F},
    {"THE WISE", 0x20},        {"THE WITCH", 0x10},     {"THE TORTURER", 0x7C},
    {"THE EXECUTIONER", 0x40}, {"THE SLUT", 0x10},      {"THE VEXTRESS", 0x10},
    {"THE BITCH", 0x10},       {"THE WHORE", 0x10},     {"THE HAG", 0x10},
    {"THE SORCERESS", 0x10},   {"THE HARRIDAN", 0x10},  {"THE TEMPTRESS", 0x10},
    {"THE SIREN", 0x10},
};

// Filters first and draws second, so rows that fail the mask take no slot in the draw. Mask 0x10
// leaves six prefixes, LADY to CONCUBINE; a random 20 gives 20 % 6 = 2, which is BARONESS.
template <std::size_t N>
std::string drawPart(const MonsterNamePart (&table)[N], std::int32_t mask, const char* fallback) {
    std::vector<const char*> eligible;
    for (const MonsterNamePart& part : table)
        if (part.filterMask & mask) eligible.push_back(part.text);
    // Must come before the modulo, which would divide by zero on an empty list. No random number
    // is used up on this path.
    if (eligible.empty()) return fallback;
    // The index stays inside the list as long as crt::rand() is not negative.
    const int pick = crt::rand() % static_cast<int>(eligible.size());
    return eligible[pick];
}

}  // namespace

// Each case gives a single bit, which drawPart tests against the rows' masks. Graphics id 5 gives
// 0x02, so GLOOM at 0x07 qualifies and DIRE at 0x8C does not. A new bit needs rows in all three
// tables, or fallback words turn up in the names.
std::int32_t nameFilterMask(int graphicsId) {
    switch (graphicsId) {
        case 0:
        case 1:
        case 11:
        case 21:
        case 22:
        case 27:
        case 36:
            return 0x80;
        case 2:
        case 4:
        case 6:
        case 19:
        case 20:
        case 30:
        case 31:
        case 33:
            return 0x08;
        case 5:
            return 0x02;
        case 16:
            return 0x40;
        case 17:
        case 18:
            return 0x20;
        case 23:
        case 24:
        case 25:
        case 34:
        case 35:
            return 0x01;
        case 32:
            return 0x10;
        case 3:
        case 7:
        case 8:
        case 9:
        case 10:
        case 12:
        case 13:
        case 14:
        case 15:
        case 28:
        case 29:
            return 0x04;
        default:
            // Id 26, negative ids and those above 36 land here. Zero shares a bit with no row, so
            // drawPart answers its fallback for every part.
            return 0;
    }
}

// The registry is built on the first call and lasts until the program ends, so a key issued
// through one caller can be looked up by another.
MonsterNameRegistry& MonsterNameRegistry::instance() {
    static MonsterNameRegistry registry;
    return registry;
}

// Each draw moves the random sequence on, so swapping the steps changes the names that a given
// sequence yields. For an unknown graphics id only the form is drawn, and the name reads NOPREFIX
// NONAME, NONAME NOSUFFIX or all three words.
std::int32_t MonsterNameRegistry::generateName(int graphicsId) {
    const std::int32_t mask = nameFilterMask(graphicsId);
    const int form = crt::rand() % 3;
    std::string name;
    // Form 0 is prefix and name, form 1 name and appellation, form 2 all three: STORM CLAW, CLAW
    // THE QUICK, STORM CLAW THE QUICK.
    if (form != 1) name = drawPart(kPrefixes, mask, "NOPREFIX") + " ";
    name += drawPart(kNames, mask, "NONAME");
    if (form != 0) name += " " + drawPart(kAppellations, mask, "NOSUFFIX");
    // The counter only moves forward between resets, so a name drawn twice gets two keys and
    // neither entry overwrites the other. Keys start at 1, which leaves 0 unissued.
    const std::int32_t key = nextKey_++;
    entries_[key] = Entry{std::move(name), kGeneratedColour};
    return key;
}

// Searches with find, since operator[] would add an empty entry for an unknown key and can't be
// used on a const map. The text is returned as a copy, so it stays valid after later inserts or a
// reset.
std::string MonsterNameRegistry::nameOf(std::int32_t key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? "NO ENTRY" : found->second.name;
}

std::int32_t MonsterNameRegistry::colourOf(std::int32_t key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? kPlainColourTranslation : found->second.colour;
}

// Keys are issued again from 1 afterwards, so one kept from before will miss at first and then
// name whichever monster is given that number next.
void MonsterNameRegistry::reset() {
    entries_.clear();
    nextKey_ = 1;
}

}  // namespace actors
