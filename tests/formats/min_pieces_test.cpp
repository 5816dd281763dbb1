// MIN pieces: values kept column by column, the frames, and the kind from the wall rows.
#include <gtest/gtest.h>

#include "encoders/LevelFiles.h"
#include "formats/MinPieces.h"

namespace {

TEST(MinPiecesTest, PiecesKeepColumnsAndTellTheirKind) {
    // Rows of two (left, right); the last row is the floor.
    std::vector<encoders::MinPieceValues> pieces = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0x1003, 0x2004},  // floor only
        {5, 0, 6, 0, 0, 0, 0, 0, 1, 2},            // left wall
        {0, 7, 0, 0, 0, 0, 0, 0, 1, 2},            // right wall
        {5, 0, 0, 7, 0, 0, 0, 0, 0, 0},            // both
        {0x8005, 0, 0, 0, 0, 0, 0, 0, 1, 2},       // a flagged block is no wall
    };
    encoders::Bytes bytes = encoders::encodeMin(pieces, 10);
    bytes.push_back(1);  // a trailing part shorter than a piece is not a piece
    std::vector<MinPiece> read = minpieces::read(bytes.data(), bytes.size(), 10);
    ASSERT_EQ(read.size(), 5u);
    const int kinds[] = {0, 1, 2, 3, 0};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(read[k].kind, kinds[k]) << k;
    EXPECT_EQ(minpieces::blockValue(read[0], 0, 4), 0x1003);
    EXPECT_EQ(minpieces::blockValue(read[0], 1, 4), 0x2004);
    EXPECT_EQ(read[1].blockValues[1], 6);  // left column, row 1
    EXPECT_EQ(read[0].blockFrames[9], 4);
    EXPECT_EQ(read[4].blockFrames[0], -1);
    EXPECT_EQ(minpieces::blockValue(read[0], 2, 0), 0);
    EXPECT_TRUE(minpieces::read(bytes.data(), bytes.size(), 3).empty());
    EXPECT_EQ(minpieces::read(bytes.data(), bytes.size(), 16).size(), 3u);
}

}  // namespace
