// Missile rows by graphic kind: files, ranges, colourings, anchors, and frame counts from sheets.
#include <gtest/gtest.h>

#include "world/GraphicsSourceDouble.h"
#include "world/assets/MissileGraphics.h"
#include "world/assets/MissileGraphicsTable.h"
#include "world/assets/TextureSettings.h"

namespace {

using worldtest::GraphicsSourceDouble;

// Gives the double one encoded file for each row of the kind, all with the same frame count and
// size. The row's acel flag picks the encoder, so the data matches the way the row is read. Rows
// that share a path, such as rows 2 and 3 of kind 19, write the same entry twice with equal
// contents.
void addRows(GraphicsSourceDouble& source, int kind, int frames, int w, int h) {
    for (const missilegfx::RowFile& row : missilegfx::rowFiles(kind)) {
        std::vector<encoders::IndexedImage> all(static_cast<std::size_t>(frames),
                                                worldtest::figure(w, h, 5));
        source.files[row.path] = row.acel ? encoders::encodeCel(all, encoders::CelFrameHeader::Rows)
                                          : encoders::encodeCl2(all);
    }
}

TEST(MissileGraphicsTest, RowsFollowTheTableWithRangesAndFullPaths) {
    struct Case {
        int kind;
        std::size_t rows;
        int row;
        const char* path;
        bool acel;
        const char* colour;
    };
    // Rows count from 0 while numbered files may count from 1, so row 15 of kind 0 is acidbf16.
    // One kind can join several file series, as acidpud2 at row 17 shows. Kind 19 uses
    // thinlght.cl2 twice, and only row 3 has a colouring.
    const Case cases[] = {
        {0, 19, 15, "missiles\\acidbf16.cl2", false, ""},
        {0, 19, 17, "missiles\\acidpud2.cl2", false, ""},
        {3, 7, 0, "missiles\\blodbur0.cl2", false, ""},
        {19, 4, 3, "missiles\\thinlght.cl2", false, "plrgfx\\infra.trn"},
        {19, 4, 2, "missiles\\thinlght.cl2", false, ""},
        {31, 3, 2, "missiles\\sentfr.cel", true, ""},
        {39, 16, 15, "missiles\\flamel16.cel", true, "monsters\\monsters\\fmanb.trn"},
        {42, 16, 0, "missiles\\larrow1.cl2", false, "monsters\\monsters\\blkjd.trn"},
        {49, 1, 0, "objects\\explod2.cel", true, "missiles\\icew.trn"},
        {50, 2, 1, "missiles\\scbsexpb.cl2", false, "missiles\\icew.trn"},
    };
    for (const Case& c : cases) {
        const std::vector<missilegfx::RowFile> rows = missilegfx::rowFiles(c.kind);
        // Must stop on a wrong count, because the checks below index the vector with c.row.
        ASSERT_EQ(rows.size(), c.rows) << c.kind;
        EXPECT_EQ(rows[c.row].path, c.path) << c.kind;
        EXPECT_EQ(rows[c.row].acel, c.acel) << c.kind;
        EXPECT_EQ(rows[c.row].colourMix, c.colour) << c.kind;
    }
    // A kind past either end of the table gives an empty list, so callers can loop over it without
    // a range check.
    EXPECT_TRUE(missilegfx::rowFiles(51).empty());
    EXPECT_TRUE(missilegfx::rowFiles(-1).empty());
}

TEST(MissileGraphicsTest, AColouredRowIsBuiltBetweenTheTableAndItsRelease) {
    // The setting as at start: a resource manager made by an earlier test turns it off.
    const bool compressed = texturesettings::missileRowCompression();
    // The setting is global, so it is fixed here for the expected log and put back at the end. The
    // checks between are EXPECTs, which do not leave the test early, so the restore is reached.
    texturesettings::setMissileRowCompression(true);
    GraphicsSourceDouble source;
    addRows(source, 19, 8, 32, 32);
    MissileGraphics lightning(19, source);
    // Rows 0 to 2 load plain. For row 3 the mix is loaded first, then the sheet, then the mix is
    // dropped, so it cannot tint a row built later.
    const std::vector<std::string> expected = {
        "cl2 sheet missiles\\lghning.cl2 c",  "cl2 sheet missiles\\miniltng.cl2 c",
        "cl2 sheet missiles\\thinlght.cl2 c", "mix plrgfx\\infra.trn",
        "cl2 sheet missiles\\thinlght.cl2 c", "drop mix",
    };
    EXPECT_EQ(source.log, expected);
    EXPECT_EQ(lightning.rowCount(), 4);
    EXPECT_EQ(lightning.frameCount(3), 8);
    EXPECT_EQ(lightning.frameTime(3), 50);
    // Duration is frame count times frame time: 8 x 50 = 400.
    EXPECT_EQ(lightning.duration(3), 400);
    EXPECT_EQ(lightning.sheet(4), nullptr);
    texturesettings::setMissileRowCompression(compressed);
}

TEST(MissileGraphicsTest, AnchorsTakeTheAdjustmentsOfTheRowsName) {
    struct Case {
        int kind;
        int x, y;
    };
    // Frames of 64 x 96: x = 32 + adjustment, y = 84 + adjustment.
    const Case cases[] = {{43, 48, 52}, {12, 32, 92}, {37, 32, 68}, {47, 32, 68},
                          {27, 32, 84}, {31, 32, 84}, {1, 32, 84}};
    // Kind 43 moves both ways, 32 + 16 = 48 and 84 - 32 = 52. Kind 12 moves down by 8 to 92, kinds
    // 37 and 47 move up by 16 to 68, and the last three keep the plain anchor. A new source for
    // each case keeps the files of one kind from serving another.
    for (const Case& c : cases) {
        GraphicsSourceDouble source;
        addRows(source, c.kind, 1, 64, 96);
        MissileGraphics missile(c.kind, source);
        EXPECT_EQ(missile.anchorX(0), c.x) << c.kind;
        EXPECT_EQ(missile.anchorY(0), c.y) << c.kind;
    }
}

TEST(MissileGraphicsTest, AKindOutsideTheTableBuildsNoRows) {
    GraphicsSourceDouble source;
    // An unknown kind is a valid, empty object: it asks the source for nothing, and asking for the
    // frames of row 0 gives 0.
    MissileGraphics none(60, source);
    EXPECT_EQ(none.rowCount(), 0);
    EXPECT_TRUE(source.log.empty());
    EXPECT_EQ(none.frameCount(0), 0);
}

}  // namespace
