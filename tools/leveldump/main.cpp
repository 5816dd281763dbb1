// Builds a level from a seed and prints its canonical dump, its SHA-256 or a picture of its
// cell codes: leveldump <seed> <level> <difficulty> [dump|hash|picture]. The fixed levels
// (0, 17, 22, 24, 25) are built from the data kit's layouts, every other one is random.
// leveldump attempts [seeds] prints how many attempts the random levels 1-4 at difficulties
// 0-3 took over seeds 1..seeds (1000 by default).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dungeon/DungeonGenerator.h"
#include "leveldump/FixedLevelDump.h"
#include "leveldump/Sha256.h"

namespace {

// Attempts by bucket: 1, 2, 3-4, 5-8, ... 129-255, and builds that failed every attempt.
int printAttemptHistogram(std::uint32_t seeds) {
    const char* kBuckets[] = {"1",     "2",     "3-4",    "5-8",     "9-16",
                              "17-32", "33-64", "65-128", "129-255", "failed"};
    std::printf("level difficulty");
    for (const char* b : kBuckets) std::printf(" %s", b);
    std::printf(" mean max\n");
    for (int level = 1; level <= 4; ++level) {
        for (int difficulty = 0; difficulty <= 3; ++difficulty) {
            int counts[10] = {};
            long sum = 0;
            int most = 0;
            for (std::uint32_t seed = 1; seed <= seeds; ++seed) {
                leveldump::BuiltLevel built = leveldump::buildFromSeed(seed, level, difficulty);
                int bucket = 9;
                if (built.map) {
                    bucket = 0;
                    while ((1 << bucket) < built.attempts) ++bucket;
                    sum += built.attempts;
                    if (built.attempts > most) most = built.attempts;
                }
                ++counts[bucket];
            }
            std::printf("%d %d", level, difficulty);
            for (int c : counts) std::printf(" %d", c);
            int built = static_cast<int>(seeds) - counts[9];
            std::printf(" %.2f %d\n", built ? static_cast<double>(sum) / built : 0.0, most);
            std::fflush(stdout);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "attempts")
        return printAttemptHistogram(
            argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1000);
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
