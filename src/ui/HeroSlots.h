// The character slots as the hero selection uses them: read them all, list the present ones,
// delete one. The save manager answers in the program; tests answer with doubles.
#pragma once
#include <string>
#include <vector>

#include "ports/HeroSummary.h"
#include "saves/SaveProblem.h"

class HeroSlots {
  public:
    virtual ~HeroSlots() = default;
    // Reads the header of every slot's file; the number of heroes found.
    virtual int scanSlots() = 0;
    // The present slots of the last scan, in slot order.
    virtual std::vector<HeroSummary> presentSlots() const = 0;
    // The slots of the last scan whose file is there but does not read as a hero.
    virtual std::vector<int> damagedSlots() const { return {}; }
    // The files of the last scan ("SAVE3.CHR") whose name leads to no regular file: a named
    // pipe, a device, a folder, a link that cannot be followed. Their heroes are not listed.
    // Each is told as LinkToNothing or LinkInACircle when it is a link the player can mend,
    // HeroUnreadable otherwise.
    virtual std::vector<SaveProblem> notRegularFiles() const { return {}; }
    // What the last scan found in the way of every hero: a save that waits to be finished, a
    // shared stash that does not read.
    virtual SaveProblem saveProblem() const { return {}; }
    // Whether the listed slot's hero loads now; when not, saveProblem() tells why.
    virtual bool heroLoads(int) { return true; }
    // Whether a new hero may start now; when not, saveProblem() tells why.
    virtual bool newHeroStarts() { return true; }
    // Removes the slot's character file; false when it is absent or cannot be removed.
    virtual bool deleteSlot(int slot) = 0;
};

// The save manager's slots.
HeroSlots& saveManagerSlots();
