// Heroes played for a while through the game's own code and saved by its save manager: kills
// that bring levels and spoils, spoils picked up into the worn slots, the belt and the bag, what
// does not fit carried to the stash pages, quests and waypoints on the way.
#pragma once
#include <cstdint>
#include <vector>

namespace playedheroes {

// What one hero's play comes to.
struct Plan {
    const char* name;
    int heroClass;
    // The level its first kills take it to; the kills that fill its slots, belt and bag take
    // it further.
    int level;
    // Spoils carried to the stash once the bag is full, to the first shared pages and the first
    // private ones by turns.
    int stashedItems;
    int sharedPages;
    int privatePages;
    // The game's generator is seeded with it for the hero.
    std::uint32_t seed;
};

const std::vector<Plan>& plans();

// Plays the heroes one after another in the working folder's save folder, hero k in slot k,
// each saved as the game saves a new hero and then after play, and each loaded back as a saved
// hero. False, said on stderr, when the game refuses one of them.
bool playAll();

}  // namespace playedheroes
