// The dungeon-object graphic ids.
#include "world/assets/ObjectGraphicsTable.h"

namespace objectgfx {
namespace {

// Maps an object graphic id to its file name and drawing settings. The position of a row in the
// table is its id, so rows must not be reordered or removed, and a new one belongs at the end
// together with a higher kIdCount. This helper fills in the common values, so a row names only
// what differs: "angel.cel", 0, 12 keeps y 0, time 80 and mix 109. Its casts narrow silently, so x
// and y must stay within -128 to 127. Lookups go through objectRow, which bounds the id.
ObjectRow row(const char* name, int kind = 0, int x = 0, int y = 0, int time = 80, int mix = 109) {
    return ObjectRow{name,
                     static_cast<std::uint8_t>(kind),
                     static_cast<std::int8_t>(x),
                     static_cast<std::int8_t>(y),
                     static_cast<std::uint16_t>(time),
                     static_cast<std::int16_t>(mix)};
}

// The table is a function-local static, built at the first call and kept until the program ends,
// so references into it stay valid. Two ids may share a file and differ in settings: ids 50 and 79
// both use sarc.cel, with mixes 109 and 160.
const ObjectRow* rows() {
    // More rows than kIdCount do not compile, but fewer do: the rows left over would have a null
    // name.
    static const ObjectRow table[kIdCount] = {
        row("altboy.cel"),
        row("angel.cel", 0, 12),
        row("armstand.cel"),
        row("banner.cel"),
        row("barrel.cel", 2, 0, 0, 50),
        row("barrelex.cel", 2, 0, 0, 50),
        row("bcase.cel", 0, 12),
        row("bkslbrnt.cel"),
        row("bkurns.cel", 2),
        row("bloodfnt.cel"),
        row("book1.cel"),
        row("book2.cel", 2),
        row("bshelf.cel"),
        row("burncros.cel", 0, 12, -16, 50),
        row("candlabr.cel", 2, 0, 0, 50),
        row("candle.cel", 2, 0, 0, 50),
        row("candle2.cel", 2, 0, 0, 60),
        row("cauldren.cel"),
        row("chest1.cel", 2),
        row("chest2.cel", 2),
        row("chest3.cel", 2),
        row("cruxsk1.cel"),
        row("cruxsk2.cel"),
        row("cruxsk3.cel"),
        row("decap.cel", 2, 0, -14),
        row("dirtfall.cel", 2, 0, 0, 60),
        row("explod1.cel", 2, 0, 0, 50),
        row("explod2.cel", 2, 0, 0, 50),
        row("firewal1.cel", 2, 0, 0, 50),
        row("flame1.cel", 2, 0, 0, 40),
        row("flame3.cel", 2, 0, 0, 50),
        row("ghost.cel", 0, 0, 0, 70),
        row("goatshrn.cel", 0, 0, 0, 50),
        row("l1braz.cel", 2, 0, -4, 50),
        row("l1doors.cel"),
        row("l2doors.cel"),
        row("l3doors.cel"),
        row("lever.cel", 2),
        row("lshrineg.cel", 0, -12),
        row("lzstand.cel"),
        row("mcirl.cel", 2),
        row("mfountn.cel", 0, 0, 0, 60),
        row("miniwatr.cel", 2, 0, 0, 60),
        row("mushptch.cel", 0, 0, 0, 60),
        row("nude2.cel", 0, 0, 0, 60),
        row("pedistl.cel"),
        row("pfountn.cel", 0, 0, 0, 60),
        row("prsrplt1.cel", 2),
        row("rockstan.cel"),
        row("rshrineg.cel"),
        row("sarc.cel", 2, 0, -4, 110),
        row("skulfire.cel", 2),
        row("skulpile.cel", 2),
        row("skulstik.cel", 2),
        row("switch2.cel", 2),
        row("switch3.cel", 2),
        row("switch4.cel", 2),
        row("tfountn.cel"),
        row("tnudem.cel", 2),
        row("tnudew.cel", 2),
        row("traphole.cel"),
        row("tsoul.cel", 2, -24, -6),
        row("vapor1.cel", 2, 0, 0, 60),
        row("water.cel", 2, 0, 0, 60),
        row("waterjug.cel", 2, 0, 0, 60),
        row("weapstnd.cel"),
        row("wtorch1.cel", 2, 0, 20, 50),
        row("wtorch2.cel", 2, 0, 20, 50),
        row("wtorch3.cel", 2, 0, 20, 50),
        row("wtorch4.cel", 2, 0, 20, 50),
        row("l5books.cel", 2),
        row("l5door.cel"),
        row("l5lever.cel", 2),
        row("l5light.cel", 2),
        row("l5sarco.cel", 2),
        row("l6pod1.cel", 2),
        row("l6pod2.cel", 2),
        row("urn.cel", 2),
        row("urnexpld.cel", 2),
        row("sarc.cel", 2, 0, -4, 110, 160),
        row("chest3.cel"),
        row("mcirl.cel"),
        row("mcirl.cel"),
        row("tesla.cel", 0, 0, -8, 60),
        row("hfanv.cel", 0, 0, -12, 60),
        row("boy.cel", 0, 0, -32, 60),
        row("craftanv.cel", 0, 0, 0, 60),
    };
    return table;
}

}  // namespace

bool validId(int id) {
    return id >= 0 && id < kIdCount;
}

// An id out of range gets the row of altboy.cel instead of failing, so a caller that must tell the
// two apart asks validId first. Id 86 is the last with a row of its own; 87 and -1 both give row
// 0.
const ObjectRow& objectRow(int id) {
    return rows()[validId(id) ? id : 0];
}

}  // namespace objectgfx
