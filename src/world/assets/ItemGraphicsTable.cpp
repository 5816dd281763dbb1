// The ground-item graphic ids.
#include "world/assets/ItemGraphicsTable.h"

namespace itemgfx {
namespace {

// The position is the graphic id; columns are name, texture kind, adjustX, adjustY. Files may
// repeat: ids 42 and 43 share "beltflip.cel", and ids 5 and 45 share "bldstn.cel". Kind 2, as in
// id 7, makes ItemGraphics build a sheet as well. An adjustY of -10 raises the anchor: a frame 96
// high gives 96 - 12 - 10 = 74.
const ItemRow kRows[kIdCount] = {
    {"fanvil.cel", 0, 0, 0},    {"larmor.cel", 0, 16, 0},   {"armor2.cel", 0, 0, 0},
    {"FPlateAr.cel", 0, 0, 0},  {"axe.cel", 0, 0, 0},       {"bldstn.cel", 0, 0, -10},
    {"fbook.cel", 0, 0, 0},     {"fbttle.cel", 2, 0, 0},    {"fbttledb.cel", 2, 0, 0},
    {"fbttledy.cel", 2, 0, 0},  {"fbttlebb.cel", 2, 0, 0},  {"fbttlebr.cel", 2, 0, 0},
    {"fbttleby.cel", 2, 0, 0},  {"fbttlebl.cel", 0, 0, 0},  {"fbttleor.cel", 0, 0, 0},
    {"fbttlewh.cel", 0, 0, 0},  {"bow.cel", 0, 0, 0},       {"fbrain.cel", 0, 0, -12},
    {"cleaver.cel", 0, 0, 0},   {"crownf.cel", 0, 16, 0},   {"fear.cel", 0, 16, 0},
    {"feye.cel", 0, 0, 0},      {"food.cel", 0, 0, 0},      {"goldflip.cel", 2, 0, 0},
    {"fheart.cel", 0, 0, 0},    {"helmut.cel", 0, 0, 0},    {"innsign.cel", 0, -16, 0},
    {"mace.cel", 0, 0, 0},      {"manaflip.cel", 2, 0, 0},  {"fmush.cel", 0, 0, 0},
    {"ring.cel", 0, 0, 0},      {"rock.cel", 0, 0, 0},      {"scroll.cel", 2, 0, 0},
    {"shield.cel", 0, 0, 0},    {"wshield.cel", 0, 12, 0},  {"staff.cel", 0, 12, 0},
    {"swrdflip.cel", 0, 0, 0},  {"wand.cel", 0, 0, 0},      {"halfps1.cel", 0, 0, 0},
    {"rglows1.cel", 2, 0, 0},   {"runes1.cel", 0, 0, 0},    {"wholeps1.cel", 0, 0, 0},
    {"beltflip.cel", 0, 16, 0}, {"beltflip.cel", 0, 16, 0}, {"amuflip.cel", 0, 0, -8},
    {"bldstn.cel", 0, 0, -10},
};

}  // namespace

bool validId(int id) {
    return id >= 0 && id < kIdCount;
}

const ItemRow& itemRow(int id) {
    // The check keeps the array access in range: -1 and 46 both give row 0, "fanvil.cel", so
    // callers get a usable row for any id.
    return kRows[validId(id) ? id : 0];
}

}  // namespace itemgfx
