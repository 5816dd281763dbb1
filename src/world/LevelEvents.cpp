/*
 * Runs a level's events through two routes: fire starts one by id, and update starts one when the
 * hero's tile lies in its trigger area. fire settles the ids with special rules first, some of
 * which end there or start further ids, and passes the rest to fireEvent, which counts down, hands
 * the piece to act and drops it when spent. Block changes go through applyMapPiece, which
 * tolerates a missing world, hero or sight. The timer fields carry a state switch from switchState
 * to the later update call that completes it.
 */
#include "world/LevelEvents.h"

#include <utility>

#include "world/Level.h"
#include "world/LevelPopulation.h"
#include "world/LevelServices.h"
#include "world/MapHero.h"
#include "world/TileGrid.h"
#include "world/VisionMap.h"
#include "world/World.h"

namespace {

bool holdsInOrder(const std::deque<std::int32_t>& sequence, std::int32_t first,
                  std::size_t length) {
    if (sequence.size() != length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (sequence[i] != first + static_cast<std::int32_t>(i)) return false;
    }
    return true;
}

bool enablesTransition(std::int32_t id) {
    switch (id) {
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 10:
        case 83:
        case 97:
        case 100:
            return true;
        default:
            return false;
    }
}

}  // namespace

LevelEventManager::LevelEventManager(Level& level) : level_(level) {}

LevelEventManager::~LevelEventManager() = default;

// A replaced piece is destroyed here, so a pointer got earlier from find for the same id must not
// be used afterwards.
void LevelEventManager::insert(std::unique_ptr<MapPiece> piece) {
    if (!piece) return;
    const std::int32_t id = piece->id;
    events_[id] = std::move(piece);
}

MapPiece* LevelEventManager::find(std::int32_t id) const {
    auto it = events_.find(id);
    return it == events_.end() ? nullptr : it->second.get();
}

void LevelEventManager::remove(std::int32_t id) {
    events_.erase(id);
}

bool LevelEventManager::fire(std::int32_t id) {
    switch (id) {
        case 14:
            // These go through fire and not fireEvent, so special rules would apply to them too;
            // 14 then runs as an ordinary event.
            fire(15);
            fire(16);
            break;
        case 29:
            return fireNextOfChain();
        case 37:
        case 38:
        case 39:
            // The switch ids end here: no piece needs to exist under them, and the answer is true
            // whether or not the order was right.
            return pushSequence(sequenceA, 3, id, 37, 35);
        case 93:
        case 94:
        case 95:
        case 96:
            return pushSequence(sequenceB, 4, id, 93, 97);
        case 103:
        case 104:
        case 105:
        case 106:
            return pushSequence103(id);
        case 119:
        case 120:
            if (contains(id) && contains(121)) {
                MapPiece* gate = find(121);
                // With a counter of 2 on event 121, two of these firings bring it to 0, and only
                // then does firing 121 get past its own case below.
                if (gate->counter > 0) --gate->counter;
            }
            break;
        case 121:
            if (contains(121) && find(121)->counter > 0) return false;
            break;
        default:
            break;
    }
    return fireEvent(id);
}

// Fires the lowest id still present. With all three single-use, the first call fires 30, the
// second fires 31 and 32 together, and the third finds nothing and answers false.
bool LevelEventManager::fireNextOfChain() {
    for (std::int32_t id : {30, 31, 32}) {
        if (!contains(id)) continue;
        fire(id);
        if (id == 31) fire(32);
        return true;
    }
    return false;
}

bool LevelEventManager::pushSequence(std::deque<std::int32_t>& sequence, std::size_t length,
                                     std::int32_t id, std::int32_t first, std::int32_t reward) {
    // The deque is a sliding window of the last presses, so a wrong start needs no reset: 38, 37,
    // 38, 39 drops the first 38 and leaves 37, 38, 39, which fires 35.
    if (sequence.size() == length) sequence.pop_front();
    sequence.push_back(id);
    if (holdsInOrder(sequence, first, length)) {
        sequence.clear();
        fire(reward);
    }
    return true;
}

// Unlike pushSequence, the last switch is not recorded but tests the three before it. A failed
// test leaves the window as it was, and later presses push the old ones out.
bool LevelEventManager::pushSequence103(std::int32_t id) {
    if (id != 106) {
        if (sequenceC.size() == 3) sequenceC.pop_front();
        sequenceC.push_back(id);
    } else if (holdsInOrder(sequenceC, 103, 3)) {
        sequenceC.clear();
        fire(107);
    }
    return true;
}

bool LevelEventManager::fireEvent(std::int32_t id) {
    MapPiece* piece = find(id);
    if (!piece) return false;
    // A counter of 3 swallows two firings, still answering true, and acts on the third; 0 and 1
    // both act at once.
    if (piece->counter > 0) --piece->counter;
    if (piece->counter > 0) return true;
    // The piece may be gone after this call, which is why the test below compares the pointer with
    // find before reading any field of it.
    act(*piece);
    // The action may have fired events of its own; the piece goes only if still in place.
    if (find(id) == piece && !piece->keep && piece->counter == 0) remove(id);
    return true;
}

// Type 3 has no case here; its block is written by the area test in update.
void LevelEventManager::act(MapPiece& piece) {
    switch (piece.type) {
        case 1:
            switchState(piece);
            break;
        case 2:
            applyMapPiece(piece);
            break;
        case 4:
        case 5:
        case 6:
            if (World* world = level_.world()) {
                world->callObjectsAt(TilePoint{piece.cellX, piece.cellY}, piece.type);
            }
            break;
        case 7:
        case 8:
            runOwnAction(piece);
            break;
        case 9:
            playEventMovie(piece);
            break;
        default:
            break;
    }
}

void LevelEventManager::update(std::int32_t ms) {
    // Half-cells become tiles by halving, since triggers are given in tiles. Both trigger edges
    // count: triggerX 10 with triggerW 2 covers tiles 10, 11 and 12.
    const std::int32_t hx = heroX >> 1;
    const std::int32_t hy = heroY >> 1;
    for (auto& entry : events_) {
        MapPiece& piece = *entry.second;
        if (piece.type != 3 && (piece.type < 7 || piece.type > 9)) continue;
        if (hx < piece.triggerX || hx > piece.triggerX + piece.triggerW) continue;
        if (hy < piece.triggerY || hy > piece.triggerY + piece.triggerH) continue;
        const std::int32_t id = entry.first;
        if (piece.type == 3) {
            applyMapPiece(piece);
        } else if (piece.type == 9) {
            playEventMovie(piece);
        } else {
            runOwnAction(piece);
        }
        // Neither counter nor keep is consulted on this route. The erase invalidates the loop's
        // iterator, so the break must follow it directly.
        remove(id);
        break;
    }
    if (timerState != 1) return;
    timerElapsed += ms;
    // Second half of a state switch: switchState turned the sheets once, and this turns them again
    // when the time is up. Three sheets A, B, C thus go to B, C, A and then to C, A, B; two sheets
    // return to where they began.
    if (timerElapsed >= kSwitchDurationMs) {
        timerState = 0;
        timerElapsed = 0;
        rotateSheets();
    }
}

void LevelEventManager::rotateSheets() {
    auto& s = level_.animSheets;
    if (level_.animTileCount == 2) {
        std::swap(s[0], s[1]);
    } else if (!reverse) {
        // The braced list is built in full before the assignment, so no sheet is overwritten
        // before it is read.
        s = {s[1], s[2], s[0]};
    } else {
        s = {s[2], s[0], s[1]};
    }
}

void LevelEventManager::switchState(const MapPiece& piece) {
    // Must be set before rotateSheets, which reads it, and it stays set for the timed second turn.
    reverse = piece.id == 12;
    if (piece.id == 13) level_.services().playSound(61, 1.0f);
    rotateSheets();
    timerState = 1;
    timerElapsed = 0;
    level_.services().advanceAnimation(kRestartAnimationMarker);
}

// The tiles go in first, so that populating, occupancy and sight all work on the changed grid.
void LevelEventManager::applyMapPiece(const MapPiece& piece) {
    level_.grid().copyFromMap(piece, piece.positionX, piece.positionY, piece.width(),
                              piece.height());
    if (World* world = level_.world()) {
        populateLevel(populationSourceOf(piece), level_, *world, piece.positionX, piece.positionY,
                      1);
        world->markOccupiedCells();
    }
    if (MapHero* hero = level_.hero(); hero && level_.sight()) {
        level_.sight()->update(hero->cell());
        level_.revealAutomapAround(hero->cell());
    }
    if (piece.shakeAmplitude > 0) {
        level_.services().startScreenShake(piece.shakeAmplitude, piece.shakeDecay);
    }
    // Bytes 0 and 1 of the piece hold the cell of the transition that the ids below open or close.
    const TilePoint cell{piece.byteAt(0), piece.byteAt(1)};
    if (World* world = level_.world()) {
        if (enablesTransition(piece.id)) world->enableTransitionAt(cell);
        if (piece.id == 8) world->disableTransitionAt(cell);
    }
    if (piece.id == 121) level_.services().playMovieSequence(4);
}

// Byte 255 of the piece is the number handed to the speech call.
void LevelEventManager::runOwnAction(const MapPiece& piece) {
    if (piece.type == 7) level_.services().playUniqueSpeech(piece.byteAt(255));
    if (piece.type == 8) level_.services().heroSpeaksOnce(piece.byteAt(255));
}

void LevelEventManager::playEventMovie(const MapPiece& piece) {
    if (piece.id == 17) level_.services().playMovieSequence(3);
}
