// The save buffer: cursor rules at the end, zlib images on disk, refusal of bad files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "common/ByteBuffer.h"
#include "support/TempDir.h"

using testsupport::TempDir;

namespace {

// Checks a fixed-capacity buffer whose single cursor serves both reads and writes, then its round
// trip through files. The in-memory tests write, move the cursor back and read again, also at the
// edge of the capacity. The file tests save one buffer and load into another with relative names;
// the constructor's second argument chooses between a zlib image and raw bytes, and the two differ
// in whether a shorter file is accepted.
TEST(ByteBufferTest, ValuesAreLittleEndianAndMoveTheCursorByTheirWidth) {
    ByteBuffer b(16, true);
    b.writeInt32(0x11223344);
    b.writeInt16(-2);
    b.writeByte(0xAB);
    EXPECT_EQ(b.cursor(), 7u);
    const std::uint8_t expected[] = {0x44, 0x33, 0x22, 0x11, 0xFE, 0xFF, 0xAB};
    EXPECT_EQ(std::vector<std::uint8_t>(b.data(), b.data() + 7),
              std::vector<std::uint8_t>(std::begin(expected), std::end(expected)));
    ASSERT_TRUE(b.setCursor(0));
    EXPECT_EQ(b.readInt32(), 0x11223344);
    EXPECT_EQ(b.readInt16(), -2);
    EXPECT_EQ(b.readByte(), 0xAB);
}

TEST(ByteBufferTest, WritesAndReadsWithoutRoomAreDroppedAndKeepTheCursor) {
    ByteBuffer b(100, true);
    ASSERT_TRUE(b.setCursor(98));
    // Four bytes at 98 would end at 102, so nothing is written, not even the part that fits. The
    // 2-byte value after it ends exactly at 100 and goes in.
    b.writeInt32(1);
    EXPECT_EQ(b.cursor(), 98u);
    b.writeInt16(0x0102);
    EXPECT_EQ(b.cursor(), 100u);
    b.writeByte(9);
    EXPECT_EQ(b.cursor(), 100u);

    ASSERT_TRUE(b.setCursor(97));
    // A read without enough room gives 0 and leaves the cursor, so the single bytes below start
    // from 97 again.
    EXPECT_EQ(b.readInt32(), 0);
    EXPECT_EQ(b.cursor(), 97u);
    EXPECT_EQ(b.readByte(), 0);  // byte 97 was never written
    // Byte 98 holds the low half of 0x0102, which is written first.
    EXPECT_EQ(b.readByte(), 0x02);

    // The capacity itself is a valid position, meaning the end; one beyond it is refused.
    EXPECT_FALSE(b.setCursor(101));
    EXPECT_TRUE(b.setCursor(100));
    EXPECT_EQ(b.readInt16(), 0);
}

TEST(ByteBufferTest, ReadStringStopsAtNulOrTheEnd) {
    ByteBuffer b(8, false);
    // The first read takes "AB" and its NUL, leaving the cursor at 3. The second finds a NUL at
    // once and moves by 1. The third has no NUL and stops at the capacity.
    const char text[] = {'A', 'B', 0, 0, 'X', 'Y', 'Z', 'W'};
    std::copy(text, text + 8, b.data());
    EXPECT_EQ(b.readString(), "AB");
    EXPECT_EQ(b.cursor(), 3u);
    EXPECT_EQ(b.readString(), "");
    EXPECT_EQ(b.cursor(), 4u);
    EXPECT_EQ(b.readString(), "XYZW");
    EXPECT_EQ(b.cursor(), 8u);
    EXPECT_EQ(b.readString(), "");
}

TEST(ByteBufferTest, SaveWritesTheWholeCapacityAndLoadRestoresIt) {
    TempDir dir;
    ByteBuffer out(5000, true);
    out.writeInt32(42);
    ASSERT_TRUE(out.setCursor(4990));
    out.writeInt32(-7);
    ASSERT_TRUE(out.saveFile("Data\\player_save\\save3.chr"));  // creates the folders

    std::string packed = testsupport::readFile("Data/player_save/save3.chr");
    // Larger than the expected 5000 bytes, so an image that is too long would show in the length
    // instead of failing to unpack.
    std::vector<std::uint8_t> image(6000);
    uLongf length = image.size();
    ASSERT_EQ(uncompress(image.data(), &length, reinterpret_cast<const Bytef*>(packed.data()),
                         packed.size()),
              Z_OK);
    EXPECT_EQ(length, 5000u);

    ByteBuffer in(5000, true);
    // Loading fills the buffer from its start wherever the cursor is, and leaves the cursor where
    // it was.
    in.setCursor(12);
    // The name differs in case from the one saved, so the lookup has to ignore case in folders as
    // well as in the file name.
    ASSERT_TRUE(in.loadFile("data\\PLAYER_SAVE\\Save3.chr"));
    EXPECT_EQ(in.cursor(), 12u);
    in.setCursor(0);
    EXPECT_EQ(in.readInt32(), 42);
    in.setCursor(4990);
    EXPECT_EQ(in.readInt32(), -7);
}

TEST(ByteBufferTest, ShorterImageLeavesTheRestOfTheBufferUntouched) {
    TempDir dir;
    ByteBuffer small(10, true);
    small.writeInt32(0x01010101);
    ASSERT_TRUE(small.saveFile("small.bin"));
    ByteBuffer big(20, true);
    big.setCursor(16);
    // Bytes 16 to 19 lie beyond the 10-byte image, so loading must leave them alone.
    big.writeInt32(0x7F7F7F7F);
    ASSERT_TRUE(big.loadFile("small.bin"));
    big.setCursor(0);
    EXPECT_EQ(big.readInt32(), 0x01010101);
    big.setCursor(16);
    EXPECT_EQ(big.readInt32(), 0x7F7F7F7F);
}

TEST(ByteBufferTest, BadFilesFailAndLeaveTheBufferUntouched) {
    TempDir dir;
    ByteBuffer good(64, true);
    good.writeInt32(99);
    ASSERT_TRUE(good.saveFile("good.bin"));
    std::string packed = testsupport::readFile("good.bin");
    testsupport::writeFile("truncated.bin", packed.substr(0, packed.size() / 2));
    testsupport::writeFile("plain.bin", "this is not a zlib stream at all");
    testsupport::writeFile("empty.bin", "");

    ByteBuffer tooSmall(8, true);  // a 64-byte image does not fit
    ByteBuffer b(64, true);
    // A marker that a load writing straight into the buffer would overwrite before noticing the
    // bad data.
    b.writeInt32(1234);
    for (const char* name : {"truncated.bin", "plain.bin", "empty.bin", "missing.bin"}) {
        EXPECT_FALSE(b.loadFile(name)) << name;
        b.setCursor(0);
        EXPECT_EQ(b.readInt32(), 1234) << name;
    }
    EXPECT_FALSE(tooSmall.loadFile("good.bin"));
}

TEST(ByteBufferTest, FailedSaveKeepsTheOldFileAndReportsFalse) {
    TempDir dir;
    ByteBuffer first(32, true);
    first.writeInt32(1);
    ASSERT_TRUE(first.saveFile("keep.bin"));
    std::string before = testsupport::readFile("keep.bin");
    ASSERT_EQ(::chmod(".", 0555), 0);
    ByteBuffer second(32, true);
    second.writeInt32(2);
    // The result is kept and checked later, so the folder is writable again before any check can
    // end the test.
    bool saved = second.saveFile("keep.bin");
    ::chmod(".", 0755);
    if (::geteuid() != 0) {  // root writes through a read-only folder
        EXPECT_FALSE(saved);
        // The old contents must survive byte for byte, so a save may not empty the existing file
        // before it knows that it can finish.
        EXPECT_EQ(testsupport::readFile("keep.bin"), before);
    }
    // A path whose folder is a file cannot be created.
    testsupport::writeFile("blocker", "x");
    EXPECT_FALSE(second.saveFile("blocker\\inside.bin"));
}

TEST(ByteBufferTest, UncompressedBufferNeedsTheWholeCapacity) {
    TempDir dir;
    ByteBuffer out(16, false);
    out.writeInt32(5);
    ASSERT_TRUE(out.saveFile("raw.bin"));
    EXPECT_EQ(testsupport::readFile("raw.bin").size(), 16u);
    ByteBuffer in(16, false);
    ASSERT_TRUE(in.loadFile("raw.bin"));
    EXPECT_EQ(in.readInt32(), 5);
    // Raw files have to fill the buffer: 16 bytes are refused for a capacity of 17, where a zlib
    // image of that size would load.
    ByteBuffer larger(17, false);
    EXPECT_FALSE(larger.loadFile("raw.bin"));
}

}  // namespace
