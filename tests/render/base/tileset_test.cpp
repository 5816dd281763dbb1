// The tileset over the data kit's level files: every dungeon type's pieces become floors and
// whole walls in the kit's colours, the floor row is shared between floor tile and wall without
// overlap, see-through palette entries by type, the animated tiles' palette cycling and
// checkerboard, and the failures that stop a level.
#include "render/base/Tileset.h"

#include <gtest/gtest.h>

#include "common/Errors.h"
#include "formats/MinPieces.h"
#include "gfx/DecodeBuffer.h"
#include "gfx/TileCelData.h"
#include "render/KitTiles.h"
#include "render/base/TilesetTables.h"

namespace {

using rendertest::KeepingPageSink;
using rendertest::KitLevelArchive;
using testsupport::Pixel;

// Kit pieces: 0 a floor, 1 a wall standing on both columns; 96, 103, 113 and 116 floors in
// the cycled colours 9 (fill) and 24 (outline).
using rendertest::kFloorPiece;
using rendertest::kWallPiece;
constexpr int kWaterPiece = 96;

class TilesetTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(KitLevelArchive::open()); }
    void TearDown() override { KitLevelArchive::close(); }

    KeepingPageSink sink;
    Tileset tileset{sink};
};

TEST_F(TilesetTest, EveryTypesPiecesBecomeFloorsAndWholeWallsInTheKitsColours) {
    struct Case {
        int type, variant;
        const char* palette;
        int floor, wallFace, wallShade;  // palette entries of the kit's pictures
        int wallHeight;
        bool overlay;
    };
    const Case cases[] = {
        {0, 1, "levels\\towndata\\town.pal", 42, 88, 178, 256, false},
        {0, 2, "levels\\towndata\\forest.pal", 42, 88, 178, 256, false},
        {1, 3, "levels\\l1data\\l1_3.pal", 200, 202, 205, 160, true},
        {2, 1, "levels\\l2data\\l2_1.pal", 200, 202, 205, 160, true},
        {3, 7, "levels\\l3data\\l3pwater.pal", 200, 202, 205, 160, false},
        {4, 2, "levels\\l4data\\l4_2.pal", 200, 202, 205, 256, false},
        {5, 1, "Nlevels\\L5Data\\L5Base.pal", 200, 202, 205, 160, true},
        {6, 4, "Nlevels\\L6Data\\l6base4.pal", 200, 202, 205, 160, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.palette);
        std::unique_ptr<TileSheets> s = tileset.buildLevelTextures(c.type, c.variant);
        ASSERT_TRUE(s && s->floorSheet && s->wholeSheet);
        EXPECT_EQ(s->dungeonType, c.type);
        EXPECT_EQ(s->overlay, c.overlay);
        ASSERT_EQ(s->pieceCount(), 120);
        EXPECT_EQ(s->floorSheet->frameCount(), 120);
        // 120 floors of 64 x 32, sixteen a row: one page of eight rows.
        EXPECT_EQ(sink.pageOf(*s->floorSheet, 0).width, 1024);
        EXPECT_EQ(sink.pageOf(*s->floorSheet, 0).height, 256);

        // A floor-only piece has no walls; the kit's wall stands on both columns.
        EXPECT_EQ(s->leftFrameOfPiece[kFloorPiece], -1);
        EXPECT_EQ(s->rightFrameOfPiece[kFloorPiece], -1);
        EXPECT_EQ(s->wholeFrameOfPiece[kFloorPiece], -1);
        EXPECT_EQ(s->wholeFrameOfPiece[kWallPiece], 0);
        EXPECT_EQ(s->leftFrameOfPiece[kWallPiece], -1);
        EXPECT_EQ(s->leftSheet, nullptr);  // no piece has a single wall half
        EXPECT_EQ(s->rightSheet, nullptr);
        EXPECT_EQ(s->wholeSheet->frameCount(), 1);
        EXPECT_EQ(s->wholeSheet->width(), 64);
        EXPECT_EQ(s->wholeSheet->height(), c.wallHeight);
        EXPECT_EQ(sink.pageOf(*s->wholeSheet, 0).width, 64);
        EXPECT_EQ(sink.pageOf(*s->wholeSheet, 0).height, 256);

        // The colours are the PAL file's as they stand.
        EXPECT_EQ(sink.texel(*s->floorSheet, kFloorPiece, 32, 16),
                  KitLevelArchive::paletteEntry(c.palette, c.floor));
        EXPECT_EQ(sink.texel(*s->floorSheet, kFloorPiece, 0, 0)[3], 0);  // outside the diamond
        // The floor may be drawn as its diamond; the wall fills its frame and may not.
        EXPECT_TRUE(s->floorSheet->fitsDiamond(kFloorPiece));
        EXPECT_FALSE(s->wholeSheet->fitsDiamond(0));
        const int faceY = c.wallHeight - 30;  // the faces of the low wall, under its top
        EXPECT_EQ(sink.texel(*s->wholeSheet, 0, 48, faceY),
                  KitLevelArchive::paletteEntry(c.palette, c.wallFace));
        EXPECT_EQ(sink.texel(*s->wholeSheet, 0, 16, faceY),
                  KitLevelArchive::paletteEntry(c.palette, c.wallShade));

        EXPECT_EQ(s->overlaySheet != nullptr, c.overlay);
        if (c.overlay) {
            EXPECT_EQ(s->overlaySheet->frameCount(), 8);
        }
        ASSERT_TRUE(s->baseExtSheet);
        EXPECT_EQ(s->baseExtSheet->frameCount(), 12);
        EXPECT_EQ(sink.acelRequests.back(), "levels\\l1data\\exttile.cel");
    }
}

TEST_F(TilesetTest, TheFloorRowIsSharedBetweenFloorTileAndWallWithoutOverlap) {
    for (int type : {1, 4}) {
        SCOPED_TRACE(type);
        std::unique_ptr<TileSheets> s = tileset.buildLevelTextures(type, 1);
        const tileset::TypeFiles& files = tileset::typeFiles(type);
        TileCelData cel;
        ASSERT_TRUE(cel.load(ArchiveSet::instance().readFile(files.cel)));
        FileData min = ArchiveSet::instance().readFile(files.min);
        const std::vector<MinPiece> pieces = minpieces::read(
            min.data.get(), static_cast<std::size_t>(min.size), files.blocksPerPiece);
        const int floorRow = files.blocksPerPiece / 2 - 1;
        for (int piece : {kFloorPiece, kWallPiece}) {
            const bool wall = piece == kWallPiece;
            int walled = 0;
            for (int column = 0; column < 2; ++column) {
                DecodeBuffer block(32, 32);
                block.reset();
                ASSERT_TRUE(
                    cel.decodeFrame(static_cast<std::uint32_t>(minpieces::blockValue(
                                        pieces[static_cast<std::size_t>(piece)], column, floorRow)),
                                    block));
                for (int y = 0; y < 32; ++y) {
                    for (int x = 0; x < 32; ++x) {
                        const int px = 32 * column + x;
                        const bool opaque = block.cell(x, y) < 256;
                        const bool onFloor = sink.texel(*s->floorSheet, piece, px, y)[3] != 0;
                        const bool onWall =
                            wall && sink.texel(*s->wholeSheet, 0, px, 32 * floorRow + y)[3] != 0;
                        // The wall takes the triangle above the floor's edge on its side.
                        const bool triangle =
                            y < 16 && (column == 0 ? x <= 31 - 2 * y : x >= 2 * y);
                        ASSERT_EQ(onFloor || onWall, opaque) << px << "," << y;
                        ASSERT_FALSE(onFloor && onWall) << px << "," << y;
                        if (onWall) {
                            ASSERT_TRUE(triangle) << px << "," << y;
                            ++walled;
                        }
                    }
                }
            }
            if (wall) {
                EXPECT_GT(walled, 100);
            }
        }
    }
}

TEST_F(TilesetTest, PaletteEntriesOfCycledColoursAreSeeThroughOnlyWhereTheTypeSaysSo) {
    // Entry 9 fills the kit's water floor, entry 24 draws its outline.
    struct Case {
        int type;
        bool fillSeeThrough, outlineSeeThrough;
    };
    const Case cases[] = {
        {1, false, false}, {2, false, false}, {3, true, true},
        {4, true, true},   {5, false, false}, {6, true, false},  // entries 1..15 only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<TileSheets> s = tileset.buildLevelTextures(c.type, 1);
        EXPECT_EQ(sink.texel(*s->floorSheet, kWaterPiece, 32, 16)[3] == 0, c.fillSeeThrough);
        EXPECT_EQ(sink.texel(*s->floorSheet, kWaterPiece, 32, 0)[3] == 0, c.outlineSeeThrough);
        // The other colours and the blocks' own transparent pixels are as always.
        EXPECT_EQ(sink.texel(*s->floorSheet, kFloorPiece, 32, 16)[3], 255);
        EXPECT_EQ(sink.texel(*s->floorSheet, kWaterPiece, 1, 1)[3], 0);
    }
}

TEST_F(TilesetTest, AnimatedTilesStepTheCycledColoursBeforeEveryFourthFrame) {
    std::unique_ptr<ImageSheet> rotate = tileset.buildAnimTiles(1, 3, 1, 3, 1, false);
    ASSERT_TRUE(rotate);
    EXPECT_EQ(rotate->frameCount(), 124);
    EXPECT_EQ(rotate->width(), 64);
    EXPECT_EQ(rotate->height(), 32);
    EXPECT_EQ(sink.pageOf(*rotate, 0).height, 256);
    std::unique_ptr<ImageSheet> blend = tileset.buildAnimTiles(2, 3, 1, 4, 1, false);
    std::unique_ptr<ImageSheet> thinned = tileset.buildAnimTiles(1, 3, 1, 3, 1, true);
    ASSERT_TRUE(blend && thinned);

    const std::string level = "levels\\l3data\\l3_1.pal", second = "levels\\l4data\\l4_1.pal";
    auto entry = [](const std::string& file, int i) {
        return KitLevelArchive::paletteEntry(file, i);
    };
    // The fill (entry 9) of frame k: step n comes before frame 4n + 3 with the shift n.
    struct Case {
        int frame;
        Pixel rotated, blended;
    };
    const Case cases[] = {
        {0, entry(level, 9), entry(level, 9)},     {3, entry(level, 9), entry(level, 9)},
        {6, entry(level, 9), entry(level, 9)},     {7, entry(level, 8), entry(level, 8)},
        {11, entry(level, 7), entry(level, 7)},    {39, entry(level, 30), entry(second, 30)},
        {43, entry(level, 29), entry(second, 29)}, {123, entry(level, 9), entry(second, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(sink.texel(*rotate, c.frame, 32, 16), c.rotated);
        EXPECT_EQ(sink.texel(*blend, c.frame, 32, 16), c.blended);
        // Thinned: kept and see-through alternate along a row and from row to row.
        EXPECT_EQ(sink.texel(*thinned, c.frame, 32, 16)[3], 0);
        EXPECT_EQ(sink.texel(*thinned, c.frame, 33, 16), c.rotated);
        EXPECT_EQ(sink.texel(*thinned, c.frame, 32, 17), c.rotated);
    }
}

TEST_F(TilesetTest, MissingFilesAndARefusedVoidEdgeSheetStopTheBuild) {
    sink.refuseAcel = true;
    try {
        tileset.buildLevelTextures(2, 1);
        FAIL() << "no error";
    } catch (const gfxerror::gfxError& e) {
        EXPECT_STREQ(e.what(),
                     "Failed to create ACEL texture base exts: levels\\l1data\\exttile.cel.");
    }
    sink.refuseAcel = false;
    // The next build starts afresh.
    EXPECT_TRUE(tileset.buildLevelTextures(2, 1));

    // Archives with the palettes but no level tiles.
    KitLevelArchive::close();
    testsupport::TempDir dir(false);
    datakit::DataKit kit;
    datakit::addPalettes(kit);
    datakit::addLevelPalettes(kit);
    ASSERT_TRUE(kit.write(dir.path()));
    ASSERT_TRUE(ArchiveSet::instance().openAll(
        {dir.file("Data/game_data/data.mpq"), dir.file("zarvdat.mpq")}));
    try {
        tileset.buildLevelTextures(1, 1);
        FAIL() << "no error";
    } catch (const fileerror::fileError& e) {
        EXPECT_NE(std::string(e.what()).find("levels\\l1data\\l1.cel"), std::string::npos)
            << e.what();
    }
}

}  // namespace
