// The events a level fires itself when it finishes loading, by level number and the state of
// the hero's quests: the town's quest-dependent pieces and town-person places, the quests a
// level completes on entry, the level portals that stand open and the timed level.
#include "world/Level.h"
#include "world/LevelEvents.h"
#include "world/LevelServices.h"
#include "world/MapHero.h"
#include "world/World.h"

namespace {

// Picks by level number what happens when a level has loaded, and reads the hero's quest state to
// decide the details. runOnloadEvents wraps the hero in a Quests view, whose has() is true as soon
// as one bit of the mask is set, so 0x02 | 0x04 accepts either. Level 0 goes to townEvents, which
// fires numbered events and places towners; other cases act on the hero, the services or the event
// manager directly. A level number without a case does nothing.
struct Quests {
    MapHero& hero;
    bool has(std::int32_t quest, std::int32_t bits) const {
        return (hero.questState(quest) & bits) != 0;
    }
    std::int32_t counter(std::int32_t quest) const { return hero.questCounter(quest); }
};

TilePoint halfCell(int x, int y) {
    return TilePoint{static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
}

void townEvents(LevelEventManager& events, World& world, const Quests& q) {
    if (q.has(1, 0x02 | 0x04)) {
        events.fire(1);
    } else {
        events.fire(2);
    }
    if (q.has(14, 0x04 | 0x08 | 0x10)) events.fire(7);
    // Quests 6 and 7 share event 3, so it fires twice when both tests hold.
    if (q.has(6, 0x08 | 0x10)) events.fire(3);
    if (q.has(7, 0x10)) events.fire(3);
    if (q.has(15, 0x10)) events.fire(4);
    if (q.has(23, 0x10)) events.fire(5);
    if (q.has(3, 0x10)) world.removeTownerByType(3);
    if (q.has(18, 0x10)) events.fire(11);
    // The order sets the priority: quest 19 places towner 6 before quest 2 is looked at, and (122,
    // 86) is left for when neither matches.
    if (q.has(19, 0x02 | 0x04)) {
        world.moveTownerByType(6, halfCell(118, 100));
    } else if (q.has(2, 0x02 | 0x04)) {
        world.moveTownerByType(6, halfCell(100, 102));
    } else {
        world.moveTownerByType(6, halfCell(122, 86));
    }
    if (q.has(20, 0x04 | 0x08 | 0x10)) events.fire(6);
    if (q.counter(19) == 1) events.fire(9);
    if (q.counter(19) >= 2) events.fire(10);
    world.moveTownerByType(4, q.has(21, 0x02 | 0x04) ? halfCell(108, 104) : halfCell(131, 119));
    // Bit 0x04 is left out here, unlike in the event 6 test above: quest 20 with only 0x04 fires
    // event 6 but leaves towner 0 at (114, 91).
    const bool zeroMoves = q.has(20, 0x02 | 0x08) || q.has(26, 0x02 | 0x08);
    world.moveTownerByType(0, zeroMoves ? halfCell(111, 101) : halfCell(114, 91));
    world.moveTownerByType(7, q.counter(22) > 3 ? halfCell(1, 1) : halfCell(92, 103));
}

}  // namespace

void Level::runOnloadEvents(MapHero& hero) {
    const Quests q{hero};
    LevelServices& s = services();
    switch (number) {
        case 0:
            townEvents(*events_, *world_, q);
            break;
        case 5:
            if (q.has(7, 0x02)) hero.completeQuest(7);
            break;
        case 9:
            if (q.has(15, 0x02)) hero.completeQuest(15);
            break;
        case 13:
            if (q.has(23, 0x02)) hero.completeQuest(23);
            break;
        case 16:
            // Portal and event are decided separately, one by the counter and one by the state
            // bits, so either can happen alone.
            if (q.counter(27) == 2) s.openLevelPortal(*world_, -1);
            if (q.has(27, 0x08 | 0x10)) events_->fire(100);
            break;
        case 17:
            if (q.has(4, 0x02 | 0x04)) s.playUniqueSpeech(12);
            break;
        case 22:
            s.openLevelPortal(*world_, -4);
            if (q.has(2, 0x02)) {
                hero.completeQuest(2);
                hero.setQuestReport(2, 12, -1);
            }
            break;
        case 29:
            s.openLevelPortal(*world_, -6);
            break;
        case 30:
            s.startProgressTimer(0, 3600000);
            break;
        default:
            break;
    }
}
