// Writes the hero sections target's seeds: the hero sections of heroes of every class saved by
// the game's own save manager, new and as a long game leaves them (spells, kills, quests,
// waypoints found, hotkeys), laid end to end as the target reads them. The inputs so reach
// past 4096 bytes, into the waypoints and the quick slots.
// Usage: hero_sections_seeds <corpus folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "HeroSectionsInput.h"
#include "SeedHeroes.h"
#include "common/ByteBuffer.h"
#include "common/SaveLayout.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hero_sections_seeds <corpus folder>\n");
        return 2;
    }
    const std::string corpus = std::filesystem::absolute(argv[1]).string();
    std::filesystem::create_directories(corpus);
    seedheroes::WorkFolder work;
    ByteBuffer character(savelayout::kCharacterFileSize, true);
    ByteBuffer stash(savelayout::kStashFileSize, true);
    for (int heroClass = 0; heroClass < 6; ++heroClass) {
        for (bool furnished : {false, true}) {
            seedheroes::saveHero(heroClass, furnished, character, stash);
            seedheroes::writeSeed(corpus,
                                  std::string(furnished ? "furnished" : "new") + "_hero_class" +
                                      std::to_string(heroClass),
                                  herosections::sectionsInput(character));
        }
    }
    return 0;
}
