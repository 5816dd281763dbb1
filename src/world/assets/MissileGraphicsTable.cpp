// The missile rows by graphic kind: file names and number ranges, sheet kinds and colourings.
#include "world/assets/MissileGraphicsTable.h"

#include <cstring>

namespace missilegfx {
namespace {

// Describes the animation rows of each graphic kind and expands them into the files to load. A
// request picks the kind's entry in kinds(), follows it to another kind's rows if it borrows them,
// fills numbers into name patterns and settles the colour mix. Each resulting row remembers its
// place in this name list, from which the anchor adjustments find the name they test. The names
// must therefore match those in kinds() character for character, and their order matters too,
// because adjustmentName uses some kind numbers as indexes here.
const char* const kFileNames[kFileNameCount] = {
    "acidbf%i.cl2",  "acidpud%i.cl2", "acidspla.cl2",         "arrows.cl2",    "bigexp.cl2",
    "blodbur%i.cl2", "blood%i.cl2",   "bluexbk.cl2",          "bluexfr.cl2",   "bone%i.cl2",
    "doom%i.cl2",    "doomexp.cl2",   "ethrshld.cl2",         "farrow%i.cl2",  "firarwex.cl2",
    "fireba%i.cl2",  "fireplar.cl2",  "firerun%i.cl2",        "firewal%i.cl2", "flare.cl2",
    "flareexp.cl2",  "guard%i.cl2",   "holy%i.cl2",           "holyexpl.cl2",  "krull.cl2",
    "larrow%i.cl2",  "lghning.cl2",   "miniltng.cl2",         "thinlght.cl2",  "magball%i.cl2",
    "magblos.cl2",   "manashld.cl2",  "metlhit%i.cl2",        "mindmace.cel",  "newexp.cl2",
    "portal%i.cl2",  "rportal%i.cl2", "scubmisb.cl2",         "scbsexpb.cl2",  "scubmisd.cl2",
    "scbsexpd.cl2",  "scubmisc.cl2",  "scbsexpc.cl2",         "shatter1.cl2",  "sentup.cel",
    "sentout.cel",   "sentfr.cel",    "sklball%i.cl2",        "ressur1.cl2",   "inferno.cl2",
    "flamel%i.cel",  "swall.cl2",     "objects\\explod2.cel",
};

// A row of the table: a name, and for a pattern the numbers first..last it is filled with.
struct RowSpec {
    // A name containing a backslash is taken as a full archive path; others are placed under the
    // missiles folder.
    const char* name;
    int first = 0;
    int last = -1;  // below first: a plain name
    // When set, this wins over the colour mix of the whole kind.
    const char* colourMix = "";
};

struct KindSpec {
    std::vector<RowSpec> rows;
    // When this is 0 or more, the kind's own rows are ignored. Only one step is followed, so it
    // must point at a kind that lists rows itself.
    int sameAs = -1;  // the rows of that kind
    const char* colourMix = "";
};

// Shared by kinds 44 to 50, most of which are recoloured copies of earlier kinds.
const char* const kIce = "missiles\\icew.trn";

// The position in the table is the graphic kind, so inserting an entry renumbers those after it
// and breaks the sameAs references. The table is built on the first call and lives until the
// program ends, which keeps the returned reference valid.
const std::vector<KindSpec>& kinds() {
    static const std::vector<KindSpec> table = {
        {{{"acidbf%i.cl2", 1, 16}, {"acidpud%i.cl2", 1, 2}, {"acidspla.cl2"}}},  // 0
        {{{"arrows.cl2"}}},
        {{{"bigexp.cl2"}}},
        {{{"blodbur%i.cl2", 0, 2}, {"blood%i.cl2", 1, 4}}},
        {{{"bluexbk.cl2"}, {"bluexfr.cl2"}}},
        {{{"bone%i.cl2", 1, 3}}},  // 5
        {{{"doom%i.cl2", 1, 8}}},
        {{{"ethrshld.cl2"}}},
        {{{"farrow%i.cl2", 1, 16}}},
        {{{"fireba%i.cl2", 1, 16}}},
        {{{"fireplar.cl2"}}},  // 10
        {{{"firerun%i.cl2", 1, 8}}},
        {{{"firewal%i.cl2", 1, 2}}},
        {{{"flare.cl2"}, {"flareexp.cl2"}}},
        {{{"guard%i.cl2", 1, 3}}},
        {{{"holy%i.cl2", 1, 16}}},  // 15
        {{{"holyexpl.cl2"}}},
        {{{"krull.cl2"}}},
        {{{"larrow%i.cl2", 1, 16}}},
        {{{"lghning.cl2"},
          {"miniltng.cl2"},
          {"thinlght.cl2"},
          {"thinlght.cl2", 0, -1, "plrgfx\\infra.trn"}}},
        {{{"magball%i.cl2", 1, 8}}},  // 20
        {{{"manashld.cl2"}}},
        {{{"metlhit%i.cl2", 1, 3}}},
        {{{"mindmace.cel"}}},
        {{{"newexp.cl2"}}},
        {{{"portal%i.cl2", 1, 2}}},  // 25
        {{{"rportal%i.cl2", 1, 2}}},
        {{{"scubmisb.cl2"}, {"scbsexpb.cl2"}}},
        {{{"scubmisc.cl2"}, {"scbsexpc.cl2"}}},
        {{{"scubmisd.cl2"}, {"scbsexpd.cl2"}}},
        {{{"shatter1.cl2"}}},  // 30
        {{{"sentup.cel"}, {"sentout.cel"}, {"sentfr.cel"}}},
        {{{"sklball%i.cl2", 1, 9}}},
        {{{"doomexp.cl2"}}},
        {{{"firarwex.cl2"}}},
        {{{"magblos.cl2"}}},  // 35
        {{{"ressur1.cl2"}}},
        {{{"inferno.cl2"}}},
        {{{"flamel%i.cel", 1, 16}}},
        {{}, 38, "monsters\\monsters\\fmanb.trn"},
        {{}, 38, "monsters\\monsters\\fmanr.trn"},  // 40
        {{}, 38, "monsters\\monsters\\fmany.trn"},
        {{}, 18, "monsters\\monsters\\blkjd.trn"},
        {{{"swall.cl2"}}},
        {{}, 0, kIce},
        {{}, 35, kIce},  // 45
        {{}, 8, kIce},
        {{}, 37, kIce},
        {{}, 9, kIce},
        {{{"objects\\explod2.cel"}}, -1, kIce},
        {{}, 27, kIce},  // 50
    };
    return table;
}

// Compares the unfilled pattern, not a finished file name; -1 later reads as an empty name and so
// gives no adjustment.
int indexOfName(const char* name) {
    for (int i = 0; i < kFileNameCount; ++i)
        if (std::strcmp(kFileNames[i], name) == 0) return i;
    return -1;
}

bool endsWith(const std::string& s, const char* tail) {
    const std::size_t n = std::strlen(tail);
    // The length test comes first because the subtraction would wrap around for a string shorter
    // than the tail.
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// Replaces each %i with the plain decimal number, without padding: "acidbf%i.cl2" with 3 gives
// "acidbf3.cl2".
std::string filled(const char* pattern, int number) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        // Looking one character ahead stays in bounds, since a final % is followed by the
        // terminator.
        if (p[0] == '%' && p[1] == 'i') {
            out += std::to_string(number);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// The name whose adjustments a row takes: for these kinds the graphic kind's own entry.
const char* adjustmentName(int kind, const RowFile& row) {
    // The kind number itself serves as the index, so kind 27 takes entry 27, "miniltng.cl2". None
    // of the entries reached this way has an adjustment at present; reordering kFileNames could
    // change that.
    if ((kind >= 27 && kind <= 29) || (kind >= 38 && kind <= 41) || kind == 50)
        return fileName(kind);
    return fileName(row.fileNameIndex);
}

}  // namespace

bool validKind(int kind) {
    return kind >= 0 && kind < kKindCount;
}

const char* fileName(int index) {
    return index >= 0 && index < kFileNameCount ? kFileNames[index] : "";
}

// Kind 0 expands to 16 + 2 + 1 = 19 rows. Kind 42 borrows kind 18 and gives 16 rows,
// "missiles\larrow1.cl2" to "missiles\larrow16.cl2", each with kind 42's own colour mix.
std::vector<RowFile> rowFiles(int kind) {
    std::vector<RowFile> out;
    if (!validKind(kind)) return out;
    const KindSpec& spec = kinds()[static_cast<std::size_t>(kind)];
    const KindSpec& source =
        spec.sameAs >= 0 ? kinds()[static_cast<std::size_t>(spec.sameAs)] : spec;
    for (const RowSpec& row : source.rows) {
        const bool fullPath = std::strchr(row.name, '\\') != nullptr;
        const std::string folder = fullPath ? "" : "missiles\\";
        const int first = row.first;
        // A plain name has last below first; raising it to first makes the loop run exactly once.
        const int last = row.last < row.first ? row.first : row.last;
        for (int n = first; n <= last; ++n) {
            RowFile file;
            file.path =
                folder + (row.last < row.first ? std::string(row.name) : filled(row.name, n));
            file.acel = endsWith(file.path, ".cel");
            // In kind 19 only the fourth row names its own mix, so the same file appears there
            // once plain and once coloured.
            file.colourMix = *row.colourMix ? row.colourMix : spec.colourMix;
            // Looked up by pattern, so all rows filled from one pattern share an index and thus an
            // adjustment.
            file.fileNameIndex = indexOfName(row.name);
            out.push_back(file);
        }
    }
    return out;
}

std::int8_t anchorAdjustX(int kind, const RowFile& row) {
    if (kind == 31) return 0;
    // Only the name "swall.cl2" shifts sideways, which is kind 43.
    return std::strcmp(adjustmentName(kind, row), "swall.cl2") == 0 ? 16 : 0;
}

// Kind 12 gets 8, kind 37 and its borrower 47 get -16, and kind 43 gets -32. The caller adds this
// to the sheet height less 12, so a height of 128 in kind 43 gives 128 - 12 - 32 = 84.
std::int8_t anchorAdjustY(int kind, const RowFile& row) {
    if (kind == 31) return 0;
    const char* name = adjustmentName(kind, row);
    if (std::strcmp(name, "firewal%i.cl2") == 0) return 8;
    if (std::strcmp(name, "inferno.cl2") == 0) return -16;
    if (std::strcmp(name, "swall.cl2") == 0) return -32;
    return 0;
}

}  // namespace missilegfx
