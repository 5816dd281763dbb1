// Random spell choices over the spell rows: collect the ids that qualify in id order, then draw
// one of them uniformly.
#include "combat/SpellPickers.h"

#include "combat/SpellTable.h"
#include "common/Random.h"

namespace {

// The ids that qualified, in id order.
struct Candidates {
    int ids[kSpellRowCount];
    int count = 0;

    void add(int id) { ids[count++] = id; }
    // One draw when there is something to choose from, none otherwise.
    int pick(int whenNone) const {
        if (count == 0) return whenNone;
        return ids[crt::rand() % count];
    }
};

}  // namespace

int randomSpellInBand(int band, const SpellInfo* spellRows) {
    if (band < 0 || band >= kSpellBandCount) return -1;
    Candidates candidates;
    for (int id = band * kSpellsPerBand; id < (band + 1) * kSpellsPerBand; ++id) {
        if (raisedRequirement(spellRows[id].bookRequirement, 1) > 0) candidates.add(id);
    }
    return candidates.pick(0);
}

// The spell rows run on from id 0.
int randomSpellInBand(int band) {
    return randomSpellInBand(band, spellInfo(0));
}

int randomSpellInBand0() {
    return randomSpellInBand(0);
}
int randomSpellInBand1() {
    return randomSpellInBand(1);
}
int randomSpellInBand2() {
    return randomSpellInBand(2);
}
int randomSpellInBand3() {
    return randomSpellInBand(3);
}
int randomSpellInBand4() {
    return randomSpellInBand(4);
}
int randomSpellInBand5() {
    return randomSpellInBand(5);
}

const SpellBandPicker kSpellBandPickers[kSpellBandCount] = {
    randomSpellInBand0, randomSpellInBand1, randomSpellInBand2,
    randomSpellInBand3, randomSpellInBand4, randomSpellInBand5,
};

int randomStaffSpell(int itemLevel) {
    Candidates candidates;
    for (int id = 0; id < kSpellRowCount; ++id) {
        const SpellInfo& row = *spellInfo(id);
        if (row.staffPrice > 0 && row.staffLevel >= 1 && row.staffLevel <= itemLevel) {
            candidates.add(id);
        }
    }
    return candidates.pick(-1);
}
