// The town-person types' names and idle variations.
#include "actors/TownerTypes.h"

namespace towners {
namespace {

// Looks up a town person's name and idle variation by type number in one constant table. The
// number is checked before it indexes the table, so one out of range gives an empty name and a
// variation whose equal start and trigger mean none.
struct TypeRow {
    const char* name;
    IdleVariation idle;
};

const TypeRow kRows[kTypeCount] = {
    {"DODUZUD THE BARMAID", {4, 12, 75}},
    {"VADUDIRE THE BLACKSMITH", {6, 12, 80}},
    {"COW", {0, 0, 0}},
    {"WOUNDED TOWNSMAN", {0, 0, 0}},
    {"ZAZADIR THE DRUNK", {0, 0, 0}},
    {"DAZIZ THE HEALER", {5, 16, 70}},
    {"VEZA THE PEG-LEGGED BOY", {0, 0, 0}},
    {"DORAZOZ THE PRIEST", {13, 18, 90}},
    {"VIDU THE ELDER", {0, 0, 0}},
    {"VUZEV THE TAVERN OWNER", {0, 2, 90}},
    {"ZODOZ THE WITCH", {3, 14, 80}},
    {"RIZEV THE TRADER", {0, 0, 0}},
};

}  // namespace

bool validType(std::int32_t type) {
    return type >= 0 && type < kTypeCount;
}

const char* displayName(std::int32_t type) {
    return validType(type) ? kRows[type].name : "";
}

const IdleVariation& idleVariation(std::int32_t type) {
    // Static, because the function returns a reference that must outlive the call.
    static const IdleVariation kNone{0, 0, 0};
    return validType(type) ? kRows[type].idle : kNone;
}

}  // namespace towners
