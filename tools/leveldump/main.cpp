// Builds a level from a seed and prints its canonical dump, its SHA-256 or a picture of its
// cell codes: leveldump <seed> <level> <difficulty> [dump|hash|picture]. The fixed levels
// (0, 17, 22, 24, 25) are built from the data kit's layouts, every other one is random.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dungeon/DungeonGenerator.h"
#include "leveldump/FixedLevelDump.h"
#include "leveldump/Sha256.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: leveldump <seed> <level> <difficulty> [dump|hash|picture]\n");
        return 2;
    }
    auto seed = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    int level = std::atoi(argv[2]);
    int difficulty = std::atoi(argv[3]);
    std::string what = argc > 4 ? argv[4] : "hash";
    leveldump::BuiltLevel built = leveldump::buildFixedFromSeed(seed, level, difficulty);
    bool fixed = built.map != nullptr;
    if (!fixed) built = leveldump::buildFromSeed(seed, level, difficulty);
    if (!built.map) {
        std::printf("none\n");
        return 1;
    }
    std::string text = fixed ? leveldump::fixedDump(built)
                             : leveldump::dump(*built.map, built.draws, built.attempts);
    if (what == "dump")
        std::fputs(text.c_str(), stdout);
    else if (what == "picture")
        std::fputs(leveldump::cellCodePicture(*built.map).c_str(), stdout);
    else
        std::printf("%s\n", leveldump::sha256Hex(text).c_str());
    return 0;
}
