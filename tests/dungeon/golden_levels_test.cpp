// The golden levels hold in this build too.
#include <gtest/gtest.h>

#include "GoldenLevels.h"
#include "leveldump/LevelDump.h"

namespace {

TEST(GoldenLevelsTest, SeedsBuildTheCommittedLevels) {
    for (const goldenlevels::Golden& g : goldenlevels::kLevels) {
        EXPECT_EQ(leveldump::levelHash(g.seed, g.level, g.difficulty), g.sha256)
            << "seed " << g.seed << " level " << g.level << " difficulty " << g.difficulty;
    }
}

}  // namespace
