// The level tables read fresh from the archives, and their lookups past the file.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/Errors.h"
#include "support/GfxArchive.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "world/LevelDataFiles.h"

namespace {

// Types 5 and 6 live under another root folder than types 0 to 4, and the case of the folder names
// differs too, so each path is compared in full.
TEST(LevelDataFilesTest, PathsByDungeonType) {
    EXPECT_EQ(leveldata::tablePath(0, ".til"), "levels\\towndata\\town.til");
    EXPECT_EQ(leveldata::tablePath(1, ".amp"), "levels\\l1data\\l1.amp");
    EXPECT_EQ(leveldata::tablePath(6, ".sol"), "Nlevels\\L6Data\\l6.sol");
    const char* const tilePaths[] = {
        "levels\\towndata\\town.til", "levels\\l1data\\l1.til",  "levels\\l2data\\l2.til",
        "levels\\l3data\\l3.til",     "levels\\l4data\\l4.til",  "Nlevels\\L5Data\\l5.til",
        "Nlevels\\L6Data\\l6.til",
    };
    for (int type = 0; type < leveldata::kDungeonTypeCount; ++type) {
        EXPECT_EQ(leveldata::tablePath(type, ".til"), tilePaths[type]) << type;
    }
}

TEST(LevelDataFilesTest, ATileTableOfPartTilesIsRefusedWithOneLine) {
    // A tile is four 16-bit pieces, 8 bytes. Neither 3 nor 12 bytes is a multiple of that, and 12
    // shows that one whole tile followed by half of another is refused too.
    for (const std::string& til : {std::string("\x01\x00\x02", 3), std::string(12, '\x01')}) {
        testsupport::TempDir dir;
        testsupport::LogCapture log;
        testsupport::GfxArchive archive({{"levels\\l2data\\l2.til", til}}, false);
        EXPECT_THROW(leveldata::loadLevelTileTable(2), fileerror::fileError) << til.size();
        const std::string text = log.text();
        EXPECT_NE(text.find("levels\\l2data\\l2.til is damaged: " + std::to_string(til.size()) +
                            " bytes"),
                  std::string::npos)
            << text;
        // The log's start line, then the refusal.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    }
}

TEST(LevelDataFilesTest, TablesAreReadAndLookedUpSafely) {
    // The length is passed because the text holds zero bytes; without it the string would end at
    // the first one.
    const std::string til =
        std::string("\x01\x00\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00\x07\x00\x08\x00", 16);
    const std::string sol = std::string("\x00\x11\x0f\x08", 4);
    testsupport::GfxArchive archive({{"levels\\l2data\\l2.til", til},
                                     {"levels\\l2data\\l2.sol", sol},
                                     {"levels\\l2data\\l2.amp", std::string("\x03\x40", 2)}},
                                    false);
    std::unique_ptr<DataBuffer> tiles = leveldata::loadLevelTileTable(2);
    EXPECT_EQ(tiles->count(), 2);
    // Tiles are numbered from 1 and their four pieces from 0, so tile 2, piece 3 is the last word
    // of the 16 bytes, 8. Tile 0 and tile 3 lie outside the table and give 0.
    EXPECT_EQ(leveldata::tilePiece(*tiles, 2, 3), 8);
    EXPECT_EQ(leveldata::tilePiece(*tiles, 3, 0), 0);
    EXPECT_EQ(leveldata::tilePiece(*tiles, 0, 0), 0);
    std::unique_ptr<DataBuffer> solid = leveldata::loadLevelSolidTable(2);
    // Byte 1 is 0x11 but the answer is 1, so bit 0x10 does not belong to these flags; 0x0f comes
    // through whole as 15.
    EXPECT_EQ(leveldata::solidFlags(*solid, 1), 1);
    EXPECT_EQ(leveldata::solidFlags(*solid, 2), 15);
    // Index 4 is the first one past the four bytes. Here, and far beyond at 4000, the lookup
    // answers 0 and does not read outside the buffer.
    EXPECT_EQ(leveldata::solidFlags(*solid, 4), 0);
    EXPECT_EQ(leveldata::solidFlags(*solid, 4000), 0);
    std::unique_ptr<DataBuffer> automap = leveldata::loadLevelAutomapTable(2);
    // Automap entries also count from 1: entry 1 is the file's only pair, 0x03 and 0x40, and entry
    // 2 reads as 0.
    EXPECT_EQ(automap->pairByte1(1), 0x40);
    EXPECT_EQ(automap->pairByte0(2), 0);
    try {
        // The archive has no file for type 3. The error must name both the kind of table and the
        // path, so that the log shows which file to look for.
        leveldata::loadLevelSolidTable(3);
        FAIL();
    } catch (const fileerror::fileError& e) {
        EXPECT_NE(std::string(e.what()).find("level soldata"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("levels\\l3data\\l3.sol"), std::string::npos);
    }
}

}  // namespace
