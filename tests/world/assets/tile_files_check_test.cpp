// A dungeon type's tile CEL and MIN checked before its level is built: damaged files refuse the
// level with one log line, sound ones pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/Errors.h"
#include "encoders/TileCelEncoder.h"
#include "support/BytesAsText.h"
#include "support/GfxArchive.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/assets/TileFilesCheck.h"

namespace {

constexpr int kType = 2;  // 10 blocks a piece
const char* const kCel = "levels\\l2data\\l2.cel";
const char* const kMin = "levels\\l2data\\l2.min";

using testsupport::bytesOf;

// Two solid blocks.
std::string goodCel() {
    const encoders::Bytes block =
        encoders::encodeTileBlock(TileBlockType::BlockSolid, encoders::IndexedImage(32, 32, 5));
    return bytesOf(encoders::encodeTileCel({block, block}));
}

// Pieces of ten 16-bit block values.
std::string minOf(const std::vector<std::uint16_t>& values) {
    std::string bytes;
    for (std::uint16_t v : values) {
        bytes.push_back(static_cast<char>(v & 0xFF));
        bytes.push_back(static_cast<char>(v >> 8));
    }
    return bytes;
}

const std::vector<std::uint16_t> kGoodPiece = {0, 0, 0, 0, 0, 0, 0, 0, 0x1001, 0x8002};

TEST(TileFilesCheckTest, DamagedTilesAreRefusedWithOneLineAndSoundOnesPass) {
    struct Case {
        const char* name;
        std::string cel;
        std::string min;
        const char* logged;  // null: the files pass
    };
    std::string celPastItsEnd = goodCel();
    celPastItsEnd[4] = '\x7f';  // block 1 starts far past the file's end
    celPastItsEnd[5] = '\x7f';
    const Case cases[] = {
        {"sound", goodCel(), minOf(kGoodPiece), nullptr},
        {"MIN filled with 0xFF", goodCel(), std::string(20, '\xff'),
         "no piece has a block to draw"},
        {"MIN naming a block the CEL lacks", goodCel(), minOf({0, 0, 0, 0, 0, 0, 0, 0, 0x1003, 0}),
         "names block 3 of a CEL of 2"},
        {"MIN cut inside a piece", goodCel(), minOf(kGoodPiece).substr(0, 19),
         "not whole pieces of 20"},
        {"CEL offsets past its end", celPastItsEnd, minOf(kGoodPiece), "Tile CEL: block 1 starts"},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        testsupport::LogCapture log;
        testsupport::GfxArchive archive({{kCel, c.cel}, {kMin, c.min}}, false);
        if (!c.logged) {
            EXPECT_NO_THROW(tilefiles::check(kType)) << c.name;
            continue;
        }
        EXPECT_THROW(tilefiles::check(kType), fileerror::fileError) << c.name;
        const std::string text = log.text();
        EXPECT_NE(text.find(c.logged), std::string::npos) << c.name << "\n" << text;
        // The log's start line, then the refusal.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << c.name << "\n" << text;
    }
}

TEST(TileFilesCheckTest, MissingTilesAreRefused) {
    testsupport::TempDir dir;
    testsupport::GfxArchive archive({{kMin, minOf(kGoodPiece)}}, false);
    EXPECT_THROW(tilefiles::check(kType), fileerror::fileError);
}

}  // namespace
