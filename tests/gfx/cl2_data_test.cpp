// CL2 image data: encoder round trips, the three run kinds at the edges of their ranges, runs
// across rows and the group mapping.
#include <gtest/gtest.h>

#include "encoders/Cl2Encoder.h"
#include "gfx/Cl2Data.h"
#include "gfx/FrameRuns.h"
#include "gfx/PictureFixtures.h"

using encoders::Bytes;
using encoders::IndexedImage;
using picturetest::fileOf;
using picturetest::pictureFromBottomUp;

namespace {

// Call this only after a successful load, since the buffer's size is read from the data.
IndexedImage decodeWith(Cl2Data& data, std::uint32_t frame) {
    DecodeBuffer buffer(data.frameHeight(), data.frameWidth());
    EXPECT_TRUE(data.decodeFrame(frame, buffer)) << "frame " << frame;
    return pictureFromBottomUp(buffer);
}

// Puts a header in front of hand-written runs. Only its first word is non-zero, which means 32
// rows, so the runs should cover a multiple of 32 pixels and the width comes out as that total
// divided by 32.
Bytes frameWithRuns(const Bytes& runs) {
    Bytes frame = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    frame.reserve(frame.size() + runs.size());
    frame.insert(frame.end(), runs.begin(), runs.end());
    return frame;
}

TEST(Cl2DataTest, PlainAndGroupedFilesRoundTrip) {
    for (bool acrossRows : {false, true}) {
        std::vector<IndexedImage> frames;
        for (int i = 0; i < 5; ++i) frames.push_back(encoders::samplePicture(96, 128, i));
        Cl2Data plain;
        ASSERT_TRUE(plain.load(fileOf(encoders::encodeCl2(frames, {acrossRows}))));
        EXPECT_EQ(plain.frameWidth(), 96);
        EXPECT_EQ(plain.frameHeight(), 128);
        for (int f = 0; f < 5; ++f) EXPECT_EQ(decodeWith(plain, f), frames[f]);

        std::vector<std::vector<IndexedImage>> groups;
        for (int g = 0; g < 8; ++g) {
            // An empty group is added first, and the loop below fills it through groups.back().
            groups.emplace_back();
            for (int i = 0; i < 3; ++i)
                groups.back().push_back(encoders::samplePicture(48, 64, 10 * g + i));
        }
        Cl2Data grouped;
        ASSERT_TRUE(grouped.load(fileOf(encoders::encodeGroupedCl2(groups, {acrossRows}))));
        EXPECT_EQ(grouped.frameCount(), 24);
        // Frames are numbered through the groups in order, three to each: frame 7 is picture 1 of
        // group 2.
        for (int f = 0; f < 24; ++f) EXPECT_EQ(decodeWith(grouped, f), groups[f / 3][f % 3]);
    }
}

// The control byte c picks the kind. Up to 0x7F it skips c pixels, from 0x80 to 0xBE it repeats
// the next byte 191 - c times, and from 0xBF on 256 - c literal bytes follow. So 0xBE gives 191 -
// 190 = 1 and 0xBF gives 256 - 191 = 65. That case needs 66 bytes, the control byte and its 65
// literals.
TEST(Cl2RunsTest, RunLengthsOfEachKind) {
    struct Case {
        const char* name;
        Bytes runs;
        std::uint32_t pixels;
    };
    const Case cases[] = {
        {"0x80 repeats 63 times", {0x80, 5}, 63},    {"0xBE repeats once", {0xBE, 5}, 1},
        {"0xBF is 65 literal", Bytes(66, 0xBF), 65}, {"0xFF is one literal", {0xFF, 4}, 1},
        {"0x7F is 127 transparent", {0x7F}, 127},    {"0x00 covers nothing", {0x00, 0x00}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frameruns::countPixels(frameruns::Coding::Cl2, c.runs.data(),
                                         c.runs.data() + c.runs.size()),
                  c.pixels)
            << c.name;
}

TEST(Cl2RunsTest, FirstRunOf0x80DecodesSixtyThreeCopies) {
    // 63 copies of index 5, then 33 transparent: 96 pixels over the header's 32 rows, width 3.
    Bytes runs = {0x80, 5, 33};
    Cl2Data data;
    ASSERT_TRUE(data.load(fileOf(encoders::assemblePlain({frameWithRuns(runs)}))));
    EXPECT_EQ(data.frameHeight(), 32);
    EXPECT_EQ(data.frameWidth(), 3);
    DecodeBuffer buffer(32, 3);
    ASSERT_TRUE(data.decodeFrame(0, buffer));
    // At width 3 the 63 copies fill the lowest 21 rows exactly, and the transparent run covers the
    // 11 rows above.
    for (int i = 0; i < 63; ++i) ASSERT_EQ(buffer.cells()[i], 5) << i;
    for (int i = 63; i < 96; ++i) ASSERT_EQ(buffer.cells()[i], DecodeBuffer::kTransparent) << i;
}

TEST(Cl2RunsTest, RunsContinueOnTheNextRowUp) {
    // Width 4: a fill of 6 covers the bottom row and half the next; a literal of 3 crosses again.
    Bytes runs = {191 - 6, 7, 256 - 3, 1, 2, 3, 4 * 32 - 9};  // then the rest transparent
    Bytes frame = frameWithRuns(runs);
    Cl2Data data;
    ASSERT_TRUE(data.load(fileOf(encoders::assemblePlain({frame}))));
    // The runs cover 6 + 3 + 119 = 128 pixels, and 128 / 32 rows gives width 4. The buffer below
    // relies on this.
    ASSERT_EQ(data.frameWidth(), 4);
    DecodeBuffer buffer(32, 4);
    ASSERT_TRUE(data.decodeFrame(0, buffer));
    // Cells count from the bottom left. The fill ends at cell 5, the literal run puts 1 and 2 in
    // cells 6 and 7, and its 3 moves on to cell 8, which is x 0 in the third row up.
    const std::int16_t bottomTwoRows[8] = {7, 7, 7, 7, 7, 7, 1, 2};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(buffer.cells()[i], bottomTwoRows[i]) << i;
    EXPECT_EQ(buffer.cell(0, 2), 3);
    EXPECT_EQ(buffer.cell(1, 2), DecodeBuffer::kTransparent);
}

TEST(Cl2RunsTest, AFreshBufferKeepsTransparentAt256NotZero) {
    IndexedImage picture(32, 32, encoders::kTransparentPixel);
    // A single pixel of colour 0 in a fully transparent picture. If the two values were mixed up,
    // either this pixel would vanish or its neighbours would turn into colour 0.
    picture.set(3, 3, 0);
    Cl2Data data;
    ASSERT_TRUE(data.load(fileOf(encoders::encodeCl2({picture}))));
    IndexedImage decoded = decodeWith(data, 0);
    EXPECT_EQ(decoded.at(3, 3), 0);
    EXPECT_EQ(decoded.at(4, 3), encoders::kTransparentPixel);
    EXPECT_EQ(decoded, picture);
}

}  // namespace
