// Library lecterns and tomes: their first looks, opening, closing and the tome's loot.
#include "actors/LibraryTomeObject.h"

#include "actors/ObjectServices.h"

namespace {

constexpr std::int32_t kLectern = 10;
constexpr std::int32_t kOpenLibraryFrame = 3;

}  // namespace

void LibraryTomeObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    openedAtStart = params[0];
    if (openedAtStart == 1) frame = kOpenLibraryFrame;
    // A tome whose second parameter is set starts already emptied, two frames on: one opened at
    // the start goes from frame 3 to frame 5.
    if (type != kLectern && params[1] > 0) {
        frame += 2;
        state = kUsedUp;
    }
    blockCell(location);
    bound = true;
}

bool LibraryTomeObject::operate(MapHero*) {
    switch (state) {
        // Only a lectern gets here, and closing takes back the one frame that opening added.
        case kOpen:
            --frame;
            state = kClosed;
            return true;
        case kUsedUp:
            return false;
        default:
            break;
    }
    if (type == kLectern) {
        ++frame;
        state = kOpen;
        return true;
    }
    // Nothing placed: the tome can be tried again.
    if (ObjectServices::current().drop(ObjectDrop::Library, location, levelValue(), 1) == 0)
        return false;
    // The tome is spent only after the drop has placed something, with the same two-frame step
    // that bindToLevel gives an emptied one.
    frame += 2;
    state = kUsedUp;
    return true;
}

void LibraryTomeObject::reset() {
    state = kClosed;
    if (openedAtStart == 1) frame = kOpenLibraryFrame;
}
