// The word table of rare and crafted item names.
#include "items/RareNameWords.h"

namespace {

// clang-format off
const char* const kWords[kRareNameWordCount] = {
    "PREFIX", "ARMAGEDDON", "BEAST", "BITTER", "BLOOD", "BONE", "BRAMBLE", "BRIMSTONE", "CARRION",
    "CHAOS", "CORPSE", "CORRUPTION", "CRUEL", "DEATH", "DEMON", "DIRE", "DREAD", "DOOM", "EAGLE",
    "EMPYRIAN", "ENTROPY", "FIEND", "GALE", "GHOUL", "GLYPH", "GRIM", "HAILSTONE", "HAVOC", "IMP",
    "LOATH", "ORDER", "PAIN", "PLAGUE", "RAVEN", "RIFT", "RUNE", "SHADOW", "SKULL", "SOUL",
    "SPIRIT", "STONE", "STORM", "VIPER", "WRAITH", "SUFFIX", "CARAPACE", "CLOAK", "COAT", "HIDE",
    "JACK", "MANTLE", "PELT", "SHROUD", "SUIT", "WRAP", "BROW", "CASQUE", "CIRCLET", "COWL",
    "CREST", "HOOD", "HORN", "MASK", "VEIL", "VISAGE", "VISOR", "BOLT", "BRANCH", "FLETCH",
    "FLIGHT", "HORN", "NOCK", "QUARREL", "QUILL", "SONG", "STINGER", "THIRST", "BEAK", "BITE",
    "CLEAVER", "EDGE", "GNASH", "MANGLER", "REAVER", "REND", "SCYTHE", "SEVER", "SLAYER", "SONG",
    "SPAWN", "SPLITTER", "SUNDER", "THRIST", "BANE", "BLOW", "BRAND", "BREAK", "CRACK", "CRUSHER",
    "GRINDER", "KNELL", "MALLET", "RAM", "SMASHER", "STAR", "BEADS", "COLLAR", "GORGET", "HEART",
    "NECKLACE", "NOOSE", "SCARAB", "TALISMAN", "TORC", "BAND", "CIRCLE", "COIL", "EYE", "FINGER",
    "GRASP", "GRIP", "GYRE", "HOLD", "KNUCKLE", "LOOP", "NAILS", "SPIRAL", "TOUCH", "TURN",
    "WHORL", "BARB", "BITE", "CLEAVER", "EDGE", "FANG", "GUTTER", "IMPALER", "NEEDLE", "RAZOR",
    "SAW", "SCALPEL", "SCRATCH", "SCYTHE", "SEVER", "SPIKER", "SONG", "STINGER", "THIRST", "WAND",
    "AEGIS", "BADGE", "BARRIER", "EMBLEM", "GUARD", "MARK", "ROCK", "SHIELD", "TOWER", "WARD",
    "WING", "WALL", "BRANCH", "CALL", "CHANT", "CRY", "GOAD", "GNARL", "SPELL", "SPIRE", "SONG",
    "WEAVER", "BUCKLE", "CHAIN", "CLASP", "CORD", "FRINGE", "HARNESS", "LASH", "LOCK", "STRAP",
    "WINDING",
};
// clang-format on

}  // namespace

// Finds a word purely by its place in the table. RareItem keeps its two words as numbers in a byte
// each, so the order of the entries matters to an item that already has its name: inserting or
// removing one shifts the words after it. Texts do not lead back to one number either, since some
// occur more than once: HORN stands at 61 and at 70.
const char* rareNameWord(int index) {
    // The index is signed, so both ends are tested: 180 gives WINDING, while 181 and -1 give the
    // empty text. The table fills its 181 places, so the result is not null, and as it points to a
    // literal the caller must not free it.
    return index >= 0 && index < kRareNameWordCount ? kWords[index] : "";
}
