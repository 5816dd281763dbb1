// Palette files as the loaders read them: a short file refused with its size in the run log,
// and a palette slot whose bytes are the adjusted entries.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/PaletteFile.h"
#include "gfx/PictureFixtures.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using picturetest::fileOf;

TEST(PaletteFileTest, ShortFilesAreRefusedWithTheirSizeInTheLog) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    EXPECT_EQ(paletteFromFile(fileOf(std::vector<std::uint8_t>(767, 9))), nullptr);
    EXPECT_EQ(paletteFromFile(FileData{}), nullptr);
    EXPECT_TRUE(log.contains("GFX: Palette file of 767 bytes refused: a palette needs 768."));
    EXPECT_TRUE(log.contains("GFX: Palette file of 0 bytes refused: a palette needs 768."));
    EXPECT_NE(paletteFromFile(fileOf(std::vector<std::uint8_t>(768, 9))), nullptr);
}

TEST(PaletteFileTest, ABufferShowsThePalettesAdjustedEntries) {
    std::vector<std::uint8_t> bytes(768, 0);
    bytes[3 * 7] = 200;
    bytes[3 * 7 + 1] = 100;
    bytes[3 * 7 + 2] = 100;
    std::unique_ptr<Palette> palette = paletteFromFile(fileOf(bytes));
    ASSERT_NE(palette, nullptr);
    PaletteBuffer buffer(std::move(palette));
    ASSERT_EQ(buffer.size(), Palette::kBytes);
    EXPECT_EQ(buffer.data(), buffer.palette().data());
    EXPECT_EQ(buffer.data()[3 * 7], 202) << "saturated as the palette is";
    // Colour cycling moves the entries the buffer shows.
    buffer.palette().rotate(1, 8);
    EXPECT_EQ(buffer.data()[3 * 1], 202);
}

}  // namespace
