// The golden fixed levels hold in this build too.
#include <gtest/gtest.h>

#include "GoldenFixedLevels.h"
#include "leveldump/FixedLevelDump.h"

namespace {

TEST(GoldenFixedLevelsTest, SeedsBuildTheCommittedFixedLevels) {
    for (const goldenlevels::GoldenFixed& g : goldenlevels::kFixedLevels) {
        EXPECT_EQ(leveldump::fixedLevelHash(g.seed, g.level, g.difficulty), g.sha256)
            << "seed " << g.seed << " level " << g.level << " difficulty " << g.difficulty;
    }
}

}  // namespace
