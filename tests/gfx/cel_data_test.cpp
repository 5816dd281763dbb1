// CEL image data: encoder round trips for plain, grouped and headerless files, the frame-size rules
// and the group mapping.
#include <gtest/gtest.h>

#include "encoders/CelEncoder.h"
#include "encoders/Cl2Encoder.h"
#include "gfx/AcelData.h"
#include "gfx/Cl2Data.h"
#include "gfx/IcelData.h"
#include "gfx/PictureFixtures.h"

using encoders::Bytes;
using encoders::CelFrameHeader;
using encoders::IndexedImage;
using picturetest::fileOf;
using picturetest::pictureFromBottomUp;

namespace {

// Picture i is built from seed + i. Callers that build several groups space their base seeds wider
// than a group is long (100 * g for ten frames), so no two groups share a seed.
std::vector<IndexedImage> sampleFrames(int count, int width, int height, std::uint32_t seed) {
    std::vector<IndexedImage> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(encoders::samplePicture(width, height, seed + i));
    return frames;
}

// The buffer takes height before width, and both come from the loaded data, so load() must have
// succeeded first. A failed decode is only recorded, because gtest's ASSERT macros cannot be used
// in a function that returns a value.
IndexedImage decodeWith(ImageData& data, std::uint32_t frame) {
    DecodeBuffer buffer(data.frameHeight(), data.frameWidth());
    EXPECT_TRUE(data.decodeFrame(frame, buffer)) << "frame " << frame;
    return pictureFromBottomUp(buffer);
}

// One row of the round-trip table. The name becomes the test's suffix, so it must be unique and
// hold only letters, digits or underscores, as gtest requires.
struct AcelCase {
    const char* name;
    int width;
    int height;
    int frames;
    bool acrossRows;
};

class AcelRoundTrip : public testing::TestWithParam<AcelCase> {};

// The frame header holds no width. The loader gets it by dividing the pixels covered by the runs
// by the height, so the size checks also test the run counting. A plain file reports itself as one
// group.
TEST_P(AcelRoundTrip, EveryFrameDecodesToItsPicture) {
    const AcelCase& c = GetParam();
    std::vector<IndexedImage> frames = sampleFrames(c.frames, c.width, c.height, 7);
    AcelData data;
    ASSERT_TRUE(
        data.load(fileOf(encoders::encodeCel(frames, CelFrameHeader::Rows, {c.acrossRows}))));
    EXPECT_TRUE(data.loaded());
    EXPECT_EQ(data.frameCount(), c.frames);
    EXPECT_EQ(data.frameWidth(), c.width);
    EXPECT_EQ(data.frameHeight(), c.height);
    EXPECT_EQ(data.groupCount(), 1);
    for (int f = 0; f < c.frames; ++f) EXPECT_EQ(decodeWith(data, f), frames[f]) << "frame " << f;
}

// Each height is a multiple of 32, since a header of this kind can only express rows in steps of
// 32. The tallest, 160, is 5 x 32 and needs all five header words to be non-zero.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AcelRoundTrip,
    testing::Values(AcelCase{"icon", 28, 32, 3, false}, AcelCase{"wide", 300, 64, 2, false},
                    AcelCase{"tall", 96, 160, 2, true}, AcelCase{"single", 1, 32, 1, false},
                    AcelCase{"thirtyTwoFrames", 16, 32, 32, false},
                    AcelCase{"acrossRows", 200, 96, 4, true}),
    [](const testing::TestParamInfo<AcelCase>& info) { return std::string(info.param.name); });

TEST(AcelDataTest, GroupedFileMapsFrameToGroupAndIndexInGroup) {
    std::vector<std::vector<IndexedImage>> groups;
    for (int g = 0; g < 8; ++g) groups.push_back(sampleFrames(10, 24, 32, 100 * g));
    Bytes file = encoders::encodeGroupedCel(groups);
    AcelData data;
    ASSERT_TRUE(data.load(fileOf(file)));
    EXPECT_TRUE(data.grouped());
    EXPECT_EQ(data.framesPerGroup(), 10);
    EXPECT_EQ(data.frameCount(), 80);

    // Frame 13 is frame 3 of group 1, which sits at table entry 14 (each group keeps an end entry).
    FrameData range;
    ASSERT_TRUE(data.frameData(13, range));
    EXPECT_EQ(range.start, data.frameTable()[14]);
    // The range starts at the table entry, where the 10-byte frame header lies, but ends 10 bytes
    // before the next entry. So end - start is the number of run bytes alone, without the header.
    EXPECT_EQ(range.end, data.frameTable()[15] - 10);
    EXPECT_EQ(decodeWith(data, 13), groups[1][3]);
    EXPECT_EQ(decodeWith(data, 79), groups[7][9]);
    // The eight groups of ten give frames 0 to 79, so 80 is the first number refused.
    EXPECT_FALSE(data.frameData(80, range));
}

TEST(AcelDataTest, PlainFileOfThirtyTwoFramesIsReadAsPlain) {
    // Its first word is 32 like a grouped file's, but its bytes cannot be a group table.
    std::vector<IndexedImage> frames = sampleFrames(32, 20, 32, 3);
    AcelData acel;
    Cl2Data cl2;
    ASSERT_TRUE(acel.load(fileOf(encoders::encodeCel(frames, CelFrameHeader::Rows))));
    ASSERT_TRUE(cl2.load(fileOf(encoders::encodeCl2(frames))));
    // Both formats go through the same checks by way of their shared base class. The casts give
    // the braced list a single element type, which the range-for needs to deduce it.
    for (GroupedImageData* data :
         {static_cast<GroupedImageData*>(&acel), static_cast<GroupedImageData*>(&cl2)}) {
        EXPECT_FALSE(data->grouped());
        EXPECT_EQ(data->frameCount(), 32);
        for (int f : {0, 7, 31}) EXPECT_EQ(decodeWith(*data, f), frames[f]) << "frame " << f;
    }
}

// The shortest group sets the count for all: group 5 has three frames, so 8 x 3 = 24 can be
// reached, and the fourth frame of every other group has no number.
TEST(AcelDataTest, GroupsOfUnequalLengthKeepTheFramesEveryGroupHas) {
    std::vector<std::vector<IndexedImage>> groups;
    for (int g = 0; g < 8; ++g) groups.push_back(sampleFrames(g == 5 ? 3 : 4, 16, 32, 10 * g));
    AcelData data;
    ASSERT_TRUE(data.load(fileOf(encoders::encodeGroupedCel(groups))));
    EXPECT_EQ(data.framesPerGroup(), 3);
    EXPECT_EQ(data.frameCount(), 24);
    // Group 6 follows a short group: its frames must still be its own.
    EXPECT_EQ(decodeWith(data, 6 * 3 + 2), groups[6][2]);
    // Number 21 divides by the shared length 3 into group 7, index 0. The file stores 6 x 4 + 3 =
    // 27 frames before that group, so its place must come from the group's own table and not from
    // a fixed step.
    EXPECT_EQ(decodeWith(data, 7 * 3 + 0), groups[7][0]);
}

TEST(AcelDataTest, HeightCountsTheNonZeroHeaderWords) {
    // Header size and rows 32 and 64 present: 96 rows; 96 x 5 literal pixels makes width 5.
    Bytes frame = {10, 0, 1, 0, 2, 0, 0, 0, 0, 0};
    // Each row is one control byte 5 and five literal bytes, 480 pixels in all, and 480 / 96 = 5.
    // The header words 1 and 2 are not real row offsets, which shows that only their being
    // non-zero counts towards the height.
    for (int row = 0; row < 96; ++row) {
        frame.push_back(5);
        for (int k = 0; k < 5; ++k) frame.push_back(static_cast<std::uint8_t>(row));
    }
    AcelData data;
    ASSERT_TRUE(data.load(fileOf(encoders::assemblePlain({frame}))));
    EXPECT_EQ(data.frameHeight(), 96);
    EXPECT_EQ(data.frameWidth(), 5);
}

// A control byte of 0x80 or more skips 256 - c pixels, and one below it is followed by c literal
// bytes. Here 128 + 127 + 1 = 256 pixels.
TEST(CelRunsTest, ControlBytesAtTheEdgesOfTheirRanges) {
    // 0x80: 128 transparent pixels; 0x7F: 127 literal pixels; index 0 is an opaque colour.
    Bytes runs = {0x80, 0x7F};
    for (int k = 0; k < 127; ++k) runs.push_back(k == 0 ? 0 : 9);
    runs.push_back(0xFF);  // one transparent pixel to fill 256
    Bytes frame = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    frame.insert(frame.end(), runs.begin(), runs.end());
    AcelData data;
    ASSERT_TRUE(data.load(fileOf(encoders::assemblePlain({frame}))));
    // These two must hold before going on, because the buffer below is made with the fixed size 32
    // by 8.
    ASSERT_EQ(data.frameHeight(), 32);
    ASSERT_EQ(data.frameWidth(), 8);  // 256 pixels over 32 rows

    DecodeBuffer buffer(32, 8);
    ASSERT_TRUE(data.decodeFrame(0, buffer));
    for (int i = 0; i < 128; ++i) ASSERT_EQ(buffer.cells()[i], DecodeBuffer::kTransparent) << i;
    // The first literal byte is 0. It has to come out as colour 0, distinct from the transparent
    // cells on its left.
    EXPECT_EQ(buffer.cells()[128], 0);
    for (int i = 129; i < 255; ++i) ASSERT_EQ(buffer.cells()[i], 9) << i;
    EXPECT_EQ(buffer.cells()[255], DecodeBuffer::kTransparent);
}

TEST(CelRunsTest, DecodingStopsAtTheSmallerOfFrameAndBuffer) {
    IndexedImage picture = encoders::samplePicture(40, 32, 5, false);
    AcelData data;
    ASSERT_TRUE(data.load(fileOf(encoders::encodeCel({picture}, CelFrameHeader::Rows))));
    // A buffer smaller than the frame is filled and not overrun (the sanitizers watch).
    DecodeBuffer small(4, 10);
    // The runs fill the cells in one line and take no notice of the buffer's width. All 40 cells
    // therefore come from the picture's bottom row: cell 10, the start of the buffer's second row,
    // holds x 10 of row 31 and not the start of row 30.
    EXPECT_TRUE(data.decodeCelRuns(0, small));
    for (int i = 0; i < small.cellCount(); ++i)
        EXPECT_EQ(small.cells()[i], picture.at(i % 40, 31 - i / 40));
}

TEST(IcelDataTest, RoundTripWithTheWidthTakenFromTheFirstRow) {
    // A solid glyph, filled with index 3. Its first row is a single literal run of 10, which is
    // what the width is read from when there is no header.
    IndexedImage glyphA(10, 11, 3);
    IndexedImage glyphB = encoders::samplePicture(10, 11, 2);
    IcelData data;
    ASSERT_TRUE(data.load(fileOf(encoders::encodeCel({glyphA, glyphB}, CelFrameHeader::None))));
    EXPECT_EQ(data.frameWidth(), 10);
    EXPECT_EQ(data.frameHeight(), 11);
    EXPECT_EQ(decodeWith(data, 0), glyphA);
    EXPECT_EQ(decodeWith(data, 1), glyphB);

    // A headerless frame ends where the next one starts.
    FrameInfo info;
    ASSERT_TRUE(data.frameInfo(0, info, false));
    EXPECT_EQ(info.start, data.frameTable()[0]);
    // With no frame header to leave out, the end is the next table entry itself, unlike the ACEL
    // range, which stops 10 bytes earlier.
    EXPECT_EQ(info.end, data.frameTable()[1]);
    EXPECT_EQ(info.width, 10);
    EXPECT_EQ(info.height, 11);
}

// Literal run lengths are added up until one is shorter than the full 127, and that run ends the
// row. The second case gives 127 + 13 = 140. The third skips its transparent runs of 16 and 2 and
// gives 127 + 5 = 132.
TEST(IcelDataTest, WidthGuessFromTheFirstRuns) {
    struct Case {
        const char* name;
        Bytes firstRuns;  // leading runs; the frame is padded with literal pixels
        int width;
    };
    const Case cases[] = {
        {"short first run", {10}, 10},
        {"full run then short one", {127, 13}, 140},
        {"transparent runs do not count", {0xF0, 0x7F, 0xFE, 5}, 132},
    };
    for (const Case& c : cases) {
        // Build the frame run by run so literal runs carry their bytes.
        Bytes frame;
        std::uint32_t pixels = 0;
        for (std::uint8_t control : c.firstRuns) {
            frame.push_back(control);
            // Only a literal control byte is followed by data. A transparent one stands alone, so
            // adding bytes after it would shift every later run.
            if (control < 0x80) {
                frame.insert(frame.end(), control, 1);
                pixels += control;
            } else {
                pixels += 256 - control;
            }
        }
        // Two more rows' worth of pixels, in runs of 100.
        std::uint32_t target = 3 * c.width;
        // Runs of 100 keep the control byte below 0x80, so they stay literal. The last run is cut
        // to land exactly on the target: the third case goes from 150 to 250, 350 and 396 pixels,
        // and 396 / 132 gives the three rows expected below.
        while (pixels < target) {
            std::uint8_t n =
                static_cast<std::uint8_t>(std::min<std::uint32_t>(100, target - pixels));
            frame.push_back(n);
            frame.insert(frame.end(), n, 2);
            pixels += n;
        }
        IcelData data;
        ASSERT_TRUE(data.load(fileOf(encoders::assemblePlain({frame})))) << c.name;
        EXPECT_EQ(data.frameWidth(), c.width) << c.name;
        EXPECT_EQ(data.frameHeight(), 3) << c.name;
    }
}

// With the last argument true, the width and height the caller put into the record survive the
// call. A frame number equal to the count is refused, and so is every frame after unload().
TEST(ImageDataTest, FrameInfoKeepsTheCallersSizeWhenAsked) {
    AcelData data;
    ASSERT_TRUE(
        data.load(fileOf(encoders::encodeCel(sampleFrames(2, 12, 32, 1), CelFrameHeader::Rows))));
    FrameInfo info;
    info.width = 77;
    info.height = 88;
    ASSERT_TRUE(data.frameInfo(1, info, true));
    EXPECT_EQ(info.width, 77);
    EXPECT_EQ(info.height, 88);
    EXPECT_FALSE(data.frameInfo(2, info, false));
    EXPECT_TRUE(data.unload());
    EXPECT_FALSE(data.loaded());
    EXPECT_FALSE(data.frameInfo(0, info, false));
    EXPECT_TRUE(data.unload());  // also when nothing is loaded
}

TEST(ImageDataTest, LoadWithoutAFileFails) {
    AcelData acel;
    IcelData icel;
    EXPECT_FALSE(acel.load(FileData{}));
    EXPECT_FALSE(icel.load(FileData{}));
    EXPECT_FALSE(acel.loaded());
}

// The second file differs in frame count, width and height, so anything left over from the first
// load would show. No unload() is needed in between.
TEST(ImageDataTest, ReloadReplacesTheFrames) {
    AcelData data;
    ASSERT_TRUE(
        data.load(fileOf(encoders::encodeCel(sampleFrames(3, 12, 32, 1), CelFrameHeader::Rows))));
    std::vector<IndexedImage> second = sampleFrames(1, 40, 64, 9);
    ASSERT_TRUE(data.load(fileOf(encoders::encodeCel(second, CelFrameHeader::Rows))));
    EXPECT_EQ(data.frameCount(), 1);
    EXPECT_EQ(decodeWith(data, 0), second[0]);
}

}  // namespace
