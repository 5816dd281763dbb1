// The town-person types.
#include "world/assets/TownerGraphicsTable.h"

namespace townergfx {
namespace {

// The row's position is the type number, so the order must stay in step with typeFlag and with the
// cow's type in TownerGraphics.cpp. Rows that do not walk keep 0 in the second columns.
const TownerRow kRows[kTypeCount] = {
    {"townwmn1\\", "wmn%c.cel", {18, 8}, {200, 80}, true},
    {"smith\\", "smith%c.cel", {16, 8}, {200, 80}, true},
    {"animals\\", "cow.cel", {12, 0}, {160, 0}, false},
    {"butch\\", "deadguy.cel", {8, 0}, {200, 0}, false},
    {"drunk\\", "twndrunk.cel", {18, 0}, {200, 0}, false},
    {"healer\\", "healer.cel", {20, 0}, {200, 0}, false},
    {"townboy\\", "pegkid1.cel", {20, 0}, {200, 0}, false},
    {"priest\\", "priest8.cel", {33, 0}, {200, 0}, false},
    {"strytell\\", "strytell.cel", {25, 0}, {200, 0}, false},
    {"twnf\\", "twnf%c.cel", {16, 8}, {200, 80}, true},
    {"townwmn1\\", "witch.cel", {19, 0}, {200, 0}, false},
    {"trader\\", "trader%c.cel", {20, 8}, {200, 80}, true},
};

}  // namespace

bool validType(int type) {
    return type >= 0 && type < kTypeCount;
}

// An unknown type gets row 0 rather than a read outside the table, so callers need no check of
// their own.
const TownerRow& townerRow(int type) {
    return kRows[validType(type) ? type : 0];
}

// Only names with "%c" differ by file: type 1 gives "towners\smith\smithn.cel" and then
// "smithw.cel". The others give the same path for both, so walks must be asked before file 1 is
// requested.
std::string filePath(int type, int file) {
    const TownerRow& row = townerRow(type);
    std::string name;
    for (const char* p = row.fileName; *p; ++p) {
        if (p[0] == '%' && p[1] == 'c') {
            name += file == 0 ? 'n' : 'w';
            ++p;
        } else {
            name += *p;
        }
    }
    return std::string("towners\\") + row.folder + name;
}

bool typeFlag(int type) {
    return type == 1 || type == 2 || type == 9 || type == 11;
}

}  // namespace townergfx
