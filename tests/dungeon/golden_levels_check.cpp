// The golden-level check of the clang build: the same table as the unit test, without the
// test framework.
#include <cstdio>

#include "GoldenLevels.h"
#include "leveldump/LevelDump.h"

int main() {
    int failures = 0;
    for (const goldenlevels::Golden& g : goldenlevels::kLevels) {
        std::string hash = leveldump::levelHash(g.seed, g.level, g.difficulty);
        if (hash != g.sha256) {
            std::printf("seed %u level %d difficulty %d: %s, expected %s\n", g.seed, g.level,
                        g.difficulty, hash.c_str(), g.sha256);
            ++failures;
        }
    }
    std::printf("%d of %zu golden levels differ\n", failures,
                sizeof goldenlevels::kLevels / sizeof goldenlevels::kLevels[0]);
    return failures == 0 ? 0 : 1;
}
