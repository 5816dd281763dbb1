// The option cursor's steps over disabled options, at both ends and with nothing enabled.
#include <gtest/gtest.h>

#include <cstdint>

#include "ui/OptionCursor.h"

namespace {

// The main menu's flags: the second option is the disabled one.
const std::uint8_t kMainMenu[5] = {1, 0, 1, 1, 1};

TEST(OptionCursorTest, StepsSkipDisabledOptionsAndWrapAtBothEnds) {
    struct Case {
        std::int32_t start;
        bool forward;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0, true, 2},                 // over the disabled option
        {2, false, 0},                // back over it
        {0, false, 4},                // before the first comes the last
        {4, true, 0},                 // after the last comes the first
        {3, true, 4},  {1, true, 2},  // standing on a disabled option still moves to an enabled one
        {1, false, 0},
    };
    for (const Case& c : cases) {
        OptionCursor cursor(5, kMainMenu, c.start);
        if (c.forward) {
            cursor.next();
        } else {
            cursor.previous();
        }
        EXPECT_EQ(cursor.index(), c.expected) << c.start << (c.forward ? " next" : " previous");
    }
}

TEST(OptionCursorTest, OnlyOneEnabledOptionHoldsTheCursorThere) {
    const std::uint8_t flags[4] = {0, 0, 7, 0};
    OptionCursor cursor(4, flags, 2);
    cursor.next();
    EXPECT_EQ(cursor.index(), 2);
    cursor.previous();
    EXPECT_EQ(cursor.index(), 2);
}

TEST(OptionCursorTest, NothingEnabledOrNothingListedKeepsIndexZero) {
    const std::uint8_t none[3] = {0, 0, 0};
    OptionCursor disabled(3, none, 2);
    disabled.next();
    EXPECT_EQ(disabled.index(), 0);
    disabled.previous();
    EXPECT_EQ(disabled.index(), 0);

    OptionCursor empty(0, nullptr, 5);
    empty.previous();
    EXPECT_EQ(empty.index(), 0);
    empty.next();
    EXPECT_EQ(empty.index(), 0);
}

TEST(OptionCursorTest, AnIndexOutsideTheListReentersAtTheNearEnd) {
    OptionCursor past(5, kMainMenu, 9);
    past.next();
    EXPECT_EQ(past.index(), 0);
    OptionCursor before(5, kMainMenu, -3);
    before.previous();
    EXPECT_EQ(before.index(), 4);
}

}  // namespace
