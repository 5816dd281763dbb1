// The kernel's list of sound cards read for whether the machine has one.
#include <gtest/gtest.h>

#include "platform/SoundCards.h"

namespace {

TEST(SoundCardsTest, ACardIsALineStartingWithItsNumber) {
    const std::string twoCards =
        " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
        "                      HDA Intel PCH at 0xf7f10000 irq 32\n"
        " 1 [Device         ]: USB-Audio - USB Audio Device\n";
    // The second line of a card's entry, alone: it has digits further on, but a letter comes first
    // after the spaces, so it must not count as a card.
    const std::string detailsOnly = "                      HDA Intel PCH at 0xf7f10000 irq 32\n";
    EXPECT_TRUE(platform::listsSoundCard(twoCards));
    // Neither a leading space nor a closing newline is required.
    EXPECT_TRUE(platform::listsSoundCard("0 [X]: Dummy - Dummy"));
    EXPECT_FALSE(platform::listsSoundCard("--- no soundcards ---\n"));
    EXPECT_FALSE(platform::listsSoundCard(""));
    EXPECT_FALSE(platform::listsSoundCard(detailsOnly));
}

}  // namespace
