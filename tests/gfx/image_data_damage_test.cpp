// Damaged CEL, CL2 and tile CEL files are refused or decoded only as far as their bytes go, never
// read or written past a buffer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "common/Log.h"
#include "encoders/CelEncoder.h"
#include "encoders/Cl2Encoder.h"
#include "encoders/TileCelEncoder.h"
#include "gfx/AcelData.h"
#include "gfx/Cl2Data.h"
#include "gfx/IcelData.h"
#include "gfx/LittleEndian.h"
#include "gfx/PcxImage.h"
#include "gfx/PictureFixtures.h"
#include "gfx/TileCelData.h"
#include "support/TempDir.h"

using encoders::Bytes;
using encoders::IndexedImage;
using picturetest::fileOf;
using picturetest::putWord;

namespace {

// The number of a kind is what the failure messages print, so the order here is the key to reading
// them.
enum class Kind { Acel, Cl2, Icel, TileCel };

// Hands back a fresh, unloaded object each time, so no case inherits state from the one before.
// The null return is reached only by a value outside the enum.
std::unique_ptr<ImageData> make(Kind kind) {
    switch (kind) {
        case Kind::Acel:
            return std::make_unique<AcelData>();
        case Kind::Cl2:
            return std::make_unique<Cl2Data>();
        case Kind::Icel:
            return std::make_unique<IcelData>();
        case Kind::TileCel:
            return std::make_unique<TileCelData>();
    }
    return nullptr;
}

// The damage below relies on this layout: a 32-bit frame count at byte 0, then one offset per
// frame from byte 4, then an end offset. With two frames, frame 0 starts at the word at 4, frame 1
// at the word at 8, and the end is at 12. The tile file has a single block, so its end is the word
// at 8.
Bytes goodFile(Kind kind) {
    std::vector<IndexedImage> frames = {encoders::samplePicture(20, 32, 1),
                                        encoders::samplePicture(20, 32, 2)};
    switch (kind) {
        case Kind::Acel:
            return encoders::encodeCel(frames, encoders::CelFrameHeader::Rows);
        case Kind::Cl2:
            return encoders::encodeCl2(frames);
        case Kind::Icel:
            frames[0] = IndexedImage(20, 32, 4);  // a first row the width guess reads right
            return encoders::encodeCel(frames, encoders::CelFrameHeader::None);
        case Kind::TileCel:
            return encoders::encodeTileCel(
                {encoders::encodeTileBlock(TileBlockType::BlockSolid, IndexedImage(32, 32, 3))});
    }
    return {};
}

// One way to break a file. The damage takes its own copy of a good file and returns the broken
// bytes, and it runs only for the listed kinds, since some damage needs a frame header or a width
// guess to make sense.
struct RefusedCase {
    const char* name;
    std::vector<Kind> kinds;
    std::function<Bytes(Bytes)> damage;
};

const std::vector<Kind> kAll = {Kind::Acel, Kind::Cl2, Kind::Icel, Kind::TileCel};
const std::vector<Kind> kFramed = {Kind::Acel, Kind::Cl2, Kind::Icel};
// Icel is left out because its good file is encoded without frame headers.
const std::vector<Kind> kHeadered = {Kind::Acel, Kind::Cl2};

TEST(ImageDataDamageTest, DamagedTablesAndFirstFramesAreRefused) {
    const RefusedCase cases[] = {
        {"shorter than the count", kAll,
         [](Bytes) {
             // Two bytes cannot hold the 32-bit count.
             return Bytes{1, 0};
         }},
        {"count of zero", kAll,
         [](Bytes b) {
             putWord(b, 0, 0);
             return b;
         }},
        {"huge count", kAll,
         [](Bytes b) {
             // At four bytes an entry this count makes a table of 2^32 bytes, which wraps to 0 in
             // 32-bit arithmetic, so a size check has to avoid that product.
             putWord(b, 0, 0x40000000);
             return b;
         }},
        {"count past the 16-bit frame count", kAll,
         [](Bytes b) {
             // Cut down to 16 bits this count would be 1 and look harmless, so it has to be
             // checked before it is narrowed.
             putWord(b, 0, 0x10001);
             return b;
         }},
        {"table past the end", kAll,
         [](Bytes b) {
             // Six bytes hold the count and only half of the first offset.
             b.resize(6);
             return b;
         }},
        {"all zero", kFramed,
         [](Bytes b) {
             std::fill(b.begin(), b.end(), 0);
             return b;
         }},
        {"frame offset past the end", kAll,
         [](Bytes b) {
             putWord(b, 4, static_cast<std::uint32_t>(b.size() + 1));
             return b;
         }},
        {"frame 0 shorter than its header", kHeadered,
         [](Bytes b) {
             // The word at 8 is where frame 0 ends, so the frame is left with 4 bytes, less than
             // its 10-byte header.
             putWord(b, 8, littleendian::read32(b.data() + 4) + 4);
             return b;
         }},
        {"all-zero frame header", kHeadered,
         [](Bytes b) {
             std::uint32_t at = littleendian::read32(b.data() + 4);
             std::fill(b.begin() + at, b.begin() + at + 10, 0);
             return b;
         }},
        {"frame 0 narrower than a pixel", kFramed,
         [](Bytes b) {
             // Frame 0 becomes a single empty run: nothing to take a width from.
             std::uint32_t at = littleendian::read32(b.data() + 4);
             // A frame header is told by its first two bytes, the value 10 in little-endian order.
             // It is stepped over so that the empty run lands on the first pixel byte; headerless
             // frames start there already.
             std::uint32_t first = at + (b[at] == 10 && b[at + 1] == 0 ? 10 : 0);
             b[first] = 0;
             // Frame 0 now ends one byte after its first control byte.
             putWord(b, 8, first + 1);
             return b;
         }},
        {"headerless first row of transparent runs only",
         {Kind::Icel},
         [](Bytes b) {
             // The width guess adds no literal run: a width of 0, never a division by it.
             std::uint32_t at = littleendian::read32(b.data() + 4);
             b[at] = 0x80;
             b[at + 1] = 0x80;
             // The frame ends right after the two transparent runs, so no later literal run can
             // supply a width.
             putWord(b, 8, at + 2);
             return b;
         }},
    };
    for (const RefusedCase& c : cases) {
        for (Kind kind : c.kinds) {
            // Object and file are both rebuilt for each pairing, so damage never adds up between
            // cases.
            std::unique_ptr<ImageData> data = make(kind);
            EXPECT_FALSE(data->load(fileOf(c.damage(goodFile(kind)))))
                << c.name << " kind " << static_cast<int>(kind);
            // A refused load must also leave the object empty: it reports itself as not loaded and
            // gives no range even for frame 0.
            EXPECT_FALSE(data->loaded());
            FrameData range;
            EXPECT_FALSE(data->frameData(0, range));
        }
    }
}

TEST(ImageDataDamageTest, GoodFilesOfEveryKindLoad) {
    // The damage cases above start from these.
    for (Kind kind : kAll)
        EXPECT_TRUE(make(kind)->load(fileOf(goodFile(kind)))) << static_cast<int>(kind);
}

TEST(ImageDataDamageTest, ARunPastTheFramesEndStopsTheDecode) {
    for (Kind kind : kFramed) {
        Bytes file = goodFile(kind);
        std::unique_ptr<ImageData> data = make(kind);
        // Frame 1 (the last) keeps only its first literal run's control byte and one index.
        std::uint32_t start = littleendian::read32(file.data() + 8) + (kind == Kind::Icel ? 0 : 10);
        Bytes cut(file.begin(), file.begin() + start);
        // The two formats mark a literal run differently: 0x40 is a count of +64, and 0xC0 read as
        // a signed byte is -64. Either way 64 pixels are promised and one follows.
        std::uint8_t literal = kind == Kind::Cl2 ? 0xC0 : 0x40;  // 64 literal pixels
        cut.push_back(literal);
        cut.push_back(7);
        // The file is shorter now, so the end offset at byte 12 has to follow it. Otherwise the
        // table itself would be at fault instead of the run.
        putWord(cut, 12, static_cast<std::uint32_t>(cut.size()));
        // Loading still succeeds because frame 0 is whole; the broken run shows only when frame 1
        // is decoded.
        ASSERT_TRUE(data->load(fileOf(cut))) << static_cast<int>(kind);
        DecodeBuffer buffer(data->frameHeight(), data->frameWidth());
        EXPECT_FALSE(data->decodeFrame(1, buffer)) << static_cast<int>(kind);
        // The one index that is present is not written either: a run that does not fit leaves its
        // cells alone.
        EXPECT_EQ(buffer.cells()[0], DecodeBuffer::kTransparent);
    }
}

TEST(ImageDataDamageTest, FramesWithTooFewOrTooManyPixelsFillOnlyTheFrame) {
    // Frame 1 says 32 rows of 64 pixels where the file's frame size is 32 x 20.
    std::vector<IndexedImage> frames = {IndexedImage(20, 32, 4),
                                        encoders::samplePicture(64, 32, 3)};
    AcelData data;
    ASSERT_TRUE(data.load(fileOf(encoders::encodeCel(frames, encoders::CelFrameHeader::Rows))));
    // The buffer takes rows first, then columns. It has the size of frame 0, from which the file's
    // frame size comes, not that of the wider frame 1.
    DecodeBuffer buffer(32, 20);
    EXPECT_TRUE(data.decodeFrame(1, buffer));
    // Buffer rows count from the picture's bottom, so row 0 holds the picture's last row, 31.
    EXPECT_EQ(buffer.cell(5, 0), frames[1].at(5, 31));

    // A frame whose bytes end early leaves the rest transparent.
    std::vector<IndexedImage> shortFrames = {IndexedImage(20, 32, 4), IndexedImage(20, 2, 6)};
    ASSERT_TRUE(
        data.load(fileOf(encoders::encodeCel(shortFrames, encoders::CelFrameHeader::Rows))));
    // The cells still hold the previous frame, which filled them; without the reset the
    // transparent check at row 2 would see old pixels.
    buffer.reset();
    EXPECT_TRUE(data.decodeFrame(1, buffer));
    // A 20 by 2 picture fills rows 0 and 1 only, so row 2 is the first one left untouched. Running
    // out of bytes between runs is not an error, unlike running out inside one.
    EXPECT_EQ(buffer.cell(0, 1), 6);
    EXPECT_EQ(buffer.cell(0, 2), DecodeBuffer::kTransparent);
}

TEST(ImageDataDamageTest, FrameRangesThatRunBackwardsAreRefusedPerFrame) {
    Bytes file = goodFile(Kind::Cl2);
    // Frame 1 would end before it starts; frame 0 stays good.
    putWord(file, 12, littleendian::read32(file.data() + 8) + 2);
    Cl2Data data;
    // The end now lies 2 bytes after frame 1's offset, while its pixels would start after 10 bytes
    // of header. Loading does not refuse the file for this; the fault is reported when that frame
    // is asked for.
    ASSERT_TRUE(data.load(fileOf(file)));
    FrameData range;
    EXPECT_TRUE(data.frameData(0, range));
    EXPECT_FALSE(data.frameData(1, range));
    DecodeBuffer buffer(32, 20);
    EXPECT_FALSE(data.decodeFrame(1, buffer));
    EXPECT_FALSE(data.decodeCl2Runs(2, buffer));  // the end entry starts no frame
    EXPECT_FALSE(data.decodeCl2Runs(1000, buffer));
}

TEST(ImageDataDamageTest, GroupTablesThatDoNotFitAreNotTakenAsGroups) {
    // With eight groups the file starts with eight group offsets, 32 bytes in all, and group 0
    // follows at byte 32 with its own frame count and offsets.
    std::vector<std::vector<IndexedImage>> groups(8, {IndexedImage(16, 32, 2)});
    Bytes good = encoders::encodeGroupedCl2(groups);
    struct Case {
        const char* name;
        std::function<void(Bytes&)> damage;
    };
    // Bytes 4, 8 and 28 hold the offsets of groups 1, 2 and 7. Byte 32 is group 0's frame count,
    // and byte 40 is the end of its only frame, after that frame's start at 36.
    const Case cases[] = {
        {"group offsets not rising",
         [](Bytes& b) { putWord(b, 8, littleendian::read32(b.data() + 4)); }},
        {"group count overruns the next group", [](Bytes& b) { putWord(b, 32, 1000); }},
        {"frame past the group", [](Bytes& b) { putWord(b, 40, 5000); }},
        {"last group past the end",
         [](Bytes& b) { putWord(b, 28, static_cast<std::uint32_t>(b.size() + 4)); }},
    };
    for (const Case& c : cases) {
        Bytes file = good;
        c.damage(file);
        Cl2Data data;
        // Read as a plain file instead, the 32 "frames" are group bytes: either refused or
        // plain, never grouped, and every frame access stays inside the file.
        if (data.load(fileOf(file))) {
            EXPECT_FALSE(data.grouped()) << c.name;
            DecodeBuffer buffer(data.frameHeight(), data.frameWidth());
            // The results are ignored because such bytes may either decode or be refused.
            for (std::uint32_t f = 0; f < data.frameCount(); ++f) data.decodeFrame(f, buffer);
        }
    }
}

TEST(ImageDataDamageTest, TileBlocksCutShortStopAtTheFilesEnd) {
    for (TileBlockType type :
         {TileBlockType::BlockSolid, TileBlockType::BlockRuns, TileBlockType::BlockTriangleLeft,
          TileBlockType::BlockTrapezoidRight}) {
        Bytes file =
            encoders::encodeTileCel({encoders::encodeTileBlock(type, IndexedImage(32, 32, 8))});
        // The block still starts inside the file, so loading succeeds and the missing three bytes
        // matter only to the decode.
        file.resize(file.size() - 3);
        TileCelData data;
        ASSERT_TRUE(data.load(fileOf(file)));
        DecodeBuffer buffer(32, 32);
        // The file's single block is asked for as number 1. The reference carries the shape as
        // well, so the same bytes can be read as any block type.
        EXPECT_FALSE(data.decodeFrame(tileblocks::reference(1, type), buffer))
            << static_cast<int>(type);
    }
    // Run blocks whose runs never fill the block, and a block offset past the end.
    Bytes file = encoders::encodeTileCel({Bytes(40, 0)});
    TileCelData data;
    ASSERT_TRUE(data.load(fileOf(file)));
    DecodeBuffer buffer(32, 32);
    // Forty zero bytes are runs of length 0: the input is used up while none of the 1024 cells has
    // been passed.
    EXPECT_FALSE(data.decodeFrame(tileblocks::reference(1, TileBlockType::BlockRuns), buffer));
    // A block offset past the end refuses the whole file at once.
    putWord(file, 4, 100000);
    // The same object loaded a file just before. After the refusal it must not go on serving that
    // earlier file, which the decode below checks.
    EXPECT_FALSE(data.load(fileOf(file)));
    EXPECT_FALSE(data.decodeFrame(1, buffer));
}

TEST(ImageDataDamageTest, TileRunsLongerThanARowGoOnInTheNextRow) {
    // A positive control byte of 40 is followed by 40 indices, eight more than a row of 32 holds.
    Bytes runs = {40};
    runs.insert(runs.end(), 40, 9);
    for (int i = 0; i < 7; ++i) runs.push_back(static_cast<std::uint8_t>(-128));
    // Negative bytes are transparent runs of at most 128. Seven of them cover 896 pixels, and 1024
    // - 40 - 896 = 88 remain, so the runs fill the block exactly.
    runs.push_back(static_cast<std::uint8_t>(-(1024 - 40 - 7 * 128)));
    DecodeBuffer buffer(32, 32);
    ASSERT_TRUE(tileblocks::decode(TileBlockType::BlockRuns, runs.data(), runs.size(), buffer));
    // This block is filled from row 31 towards row 0. The first 32 literals take row 31 and the
    // other 8 take columns 0 to 7 of row 30, so column 8 is the first transparent one.
    EXPECT_EQ(buffer.cell(31, 31), 9);
    EXPECT_EQ(buffer.cell(7, 30), 9);
    EXPECT_EQ(buffer.cell(8, 30), DecodeBuffer::kTransparent);
}

TEST(ImageDataDamageTest, RefusalsSayWhatWasWrongInTheRunLog) {
    testsupport::TempDir dir;
    Log::open();
    Bytes file = goodFile(Kind::Cl2);
    // 0x40000000 is the 1073741824 that the message is expected to name.
    putWord(file, 0, 0x40000000);
    Cl2Data cl2;
    EXPECT_FALSE(cl2.load(fileOf(file)));
    PcxImage pcx;
    // A PCX header alone is 128 bytes, so 100 bytes cannot be a picture.
    Bytes pcxFile(100, 0);
    EXPECT_FALSE(pcx.decode(pcxFile.data(), pcxFile.size()));
    // Closed before reading, so that the search runs on a finished file.
    Log::close();
    std::string log = testsupport::readFile("log.txt");
    EXPECT_NE(log.find("GFX: CL2: frame table of 1073741824 frames does not fit the file's"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("GFX: PCX picture refused: file of 100 bytes"), std::string::npos) << log;
}

}  // namespace
