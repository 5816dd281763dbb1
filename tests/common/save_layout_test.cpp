// Section offsets of the save files and the checksum arithmetic.
#include <gtest/gtest.h>

#include <vector>

#include "common/SaveChecksums.h"
#include "common/SaveLayout.h"

namespace {

TEST(SaveLayoutTest, CharacterSectionOffsetsFollowTheFileTable) {
    // Each value is the start of a section, and the next one is its end. Sections 21 and 22 start
    // at the same place, so 21 is empty.
    const std::uint32_t expected[23] = {0,     28,     60,     572,    1084,   1684,   7684,  7784,
                                        7984,  8184,   8280,   9781,   12853,  16693,  26293, 27293,
                                        28293, 508393, 512233, 516073, 517801, 518377, 518377};
    for (int n = 0; n < 23; ++n) EXPECT_EQ(savelayout::sectionOffset(n), expected[n]) << n;
    // One past the last index is accepted and gives the end of section 22, so a length can be
    // taken as the difference of two offsets.
    EXPECT_EQ(savelayout::sectionOffset(23), 519401u);
    EXPECT_EQ(savelayout::privateStashPageOffset(49), 28293u + 9600u * 49);
}

TEST(SaveLayoutTest, StashSectionOffsetsAndPages) {
    // Ten pages of 9600 bytes from 200 on end at 96200. The repeated value makes section 3 empty.
    const std::uint32_t expected[5] = {0, 100, 200, 96200, 96200};
    for (int n = 0; n < 5; ++n) EXPECT_EQ(savelayout::stashSectionOffset(n), expected[n]) << n;
    EXPECT_EQ(savelayout::sharedStashPageOffset(9), 200u + 9600u * 9);
}

TEST(SaveChecksumTest, EmptyRangesAndSmallSums) {
    std::vector<std::uint8_t> bytes = {1, 2, 0, 200};
    // Ranges include the first index and exclude the last. The simple sum starts at -1 and
    // subtracts index plus byte for each position; the weighted one starts at 0 and adds index
    // times byte. Bytes 0 and 1 thus give -1 - (1 + 3) = -5.
    EXPECT_EQ(simpleChecksum(bytes.data(), 2, 2), -1);
    EXPECT_EQ(weightedChecksum(bytes.data(), 2, 2), 0);
    EXPECT_EQ(simpleChecksum(bytes.data(), 0, 2), -1 - ((0 + 1) + (1 + 2)));
    EXPECT_EQ(weightedChecksum(bytes.data(), 0, 4), 1 * 2 + 3 * 200);
    EXPECT_EQ(simpleChecksum(bytes.data(), 3, 4), -1 - (3 + 200));
}

TEST(SaveChecksumTest, SumsOverWholeFilesWrapIn32Bits) {
    // Full 0xFF bytes overflow every sum many times over: they must wrap, not trap.
    std::vector<std::uint8_t> full(savelayout::kCharacterFileSize, 0xFF);
    // The expected sums are built in 64 bits and cut to 32 only at the end, which equals wrapping
    // at each step. Subtracting from 0xFFFFFFFF is the -1 start in unsigned form.
    std::uint64_t weighted = 0;
    for (std::uint64_t k = 28293; k < 518377; ++k) weighted += k * 0xFF;
    std::uint64_t simple = 0;
    for (std::uint64_t k = 8184; k < 26293; ++k) simple += k + 0xFF;
    std::uint32_t c3 =
        static_cast<std::uint32_t>(0xFFFFFFFFull - simple) + static_cast<std::uint32_t>(weighted);
    EXPECT_EQ(characterChecksums(full.data())[2], static_cast<std::int32_t>(c3));
    // A zero image fails C1: simple(60, 572) of zeros is not 0.
    std::vector<std::uint8_t> zero(savelayout::kCharacterFileSize, 0);
    // The indices alone add up to 161536 over that range, so the sum is -161537 even when every
    // byte is zero.
    EXPECT_NE(characterChecksums(zero.data())[0], 0);
}

}  // namespace
