// The town-person types against the game's own rows: display names and the idle variation of
// the standing loop.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "actors/TownerTypes.h"

namespace {

struct ExpectedTownerType {
    const char* name;
    int start, trigger, chance;  // start = trigger: no idle variation
};

// By type 0..11; the cow is named by its facing instead (null here).
const ExpectedTownerType kExpectedTownerTypes[] = {
    {"DODUZUD THE BARMAID", 4, 12, 75},
    {"VADUDIRE THE BLACKSMITH", 6, 12, 80},
    {nullptr, 0, 0, 0},
    {"WOUNDED TOWNSMAN", 0, 0, 0},
    {"ZAZADIR THE DRUNK", 0, 0, 0},
    {"DAZIZ THE HEALER", 5, 16, 70},
    {"VEZA THE PEG-LEGGED BOY", 0, 0, 0},
    {"DORAZOZ THE PRIEST", 13, 18, 90},
    {"VIDU THE ELDER", 0, 0, 0},
    {"VUZEV THE TAVERN OWNER", 0, 2, 90},
    {"ZODOZ THE WITCH", 3, 14, 80},
    {"RIZEV THE TRADER", 0, 0, 0},
};

}  // namespace

TEST(TownerTypesTest, EveryTypeHasItsNameAndIdleVariation) {
    ASSERT_EQ(std::size(kExpectedTownerTypes), static_cast<std::size_t>(towners::kTypeCount));
    for (int type = 0; type < towners::kTypeCount; ++type) {
        SCOPED_TRACE("town person type " + std::to_string(type));
        const ExpectedTownerType& want = kExpectedTownerTypes[type];
        if (want.name) {
            EXPECT_STREQ(towners::displayName(type), want.name);
        }
        const bool varies = want.start != want.trigger;
        EXPECT_EQ(towners::hasIdleVariation(type), varies);
        if (!varies) continue;
        const towners::IdleVariation& idle = towners::idleVariation(type);
        EXPECT_EQ(idle.start, want.start);
        EXPECT_EQ(idle.trigger, want.trigger);
        EXPECT_EQ(idle.chance, want.chance);
    }
    EXPECT_STREQ(towners::displayName(12), "");
    EXPECT_FALSE(towners::hasIdleVariation(-1));
}
