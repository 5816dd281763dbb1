// The golden fixed-level check of the clang build: the same table as the unit test, without
// the test framework.
#include <cstdio>

#include "GoldenFixedLevels.h"
#include "leveldump/FixedLevelDump.h"

int main() {
    int failures = 0;
    for (const goldenlevels::GoldenFixed& g : goldenlevels::kFixedLevels) {
        std::string hash = leveldump::fixedLevelHash(g.seed, g.level, g.difficulty);
        if (hash != g.sha256) {
            std::printf("seed %u level %d difficulty %d: %s, expected %s\n", g.seed, g.level,
                        g.difficulty, hash.c_str(), g.sha256);
            ++failures;
        }
    }
    std::printf("%d of %zu golden fixed levels differ\n", failures,
                sizeof goldenlevels::kFixedLevels / sizeof goldenlevels::kFixedLevels[0]);
    return failures == 0 ? 0 : 1;
}
