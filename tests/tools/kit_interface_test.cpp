// The data kit's menu and interface pictures: every one the game can ask for is there, reads
// with its loader's rules (frames, sizes, keys, power-of-two sides) and shows its own colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "common/ArchiveSet.h"
#include "gfx/AcelData.h"
#include "gfx/IcelData.h"
#include "gfx/PcxImage.h"
#include "gfx/PngPicture.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitHudPicture.h"
#include "mkdata/KitInterface.h"
#include "support/TempDir.h"
#include "world/assets/InterfacePictureTable.h"
#include "world/assets/UiArtTable.h"

namespace {

namespace ip = interfacepictures;

// The kit is written to disk once for the whole suite, because the tests only read it. Each test
// opens the archives afresh and closes them again, so the process-wide ArchiveSet carries nothing
// from one test to the next.
class KitInterfaceTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir();
        datakit::DataKit kit;
        datakit::addInterfacePictures(kit);
        ASSERT_TRUE(kit.write(dir_->path()));
    }
    // The last test's TearDown has already run by now, so no archive of this directory is still
    // open when its owner is deleted.
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        // ArchiveSet is shared by every test in the process, so whatever another one left open is
        // closed before the kit's two archives go in.
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {dir_->file("Data/game_data/data.mpq"), dir_->file("zarvdat.mpq")}));
    }
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    static PcxImage menuPicture(int id) {
        FileData file = ArchiveSet::instance().readFile(uiart::picturePath(id));
        PcxImage pcx;
        // The table's keyed flag must be set before decode, which turns the file into texels with
        // their alpha. The corner check in the first test depends on it.
        pcx.keyed = uiart::entry(id).keyed;
        EXPECT_TRUE(pcx.decode(file.data.get(), static_cast<std::size_t>(file.size)))
            << uiart::picturePath(id);
        return pcx;
    }
    // Rows lie textureWidth texels apart, not width, and a texel takes four bytes. With a
    // textureWidth of 64, texel (5, 2) starts at byte (2 * 64 + 5) * 4 = 532. The pointer is good
    // only as long as the picture it points into.
    static const std::uint8_t* texel(const PcxImage& pcx, int x, int y) {
        return &pcx.pixels[(static_cast<std::size_t>(y) * pcx.textureWidth + x) * 4];
    }

    static testsupport::TempDir* dir_;
};

testsupport::TempDir* KitInterfaceTest::dir_ = nullptr;

TEST_F(KitInterfaceTest, EveryMenuPictureDecodesWithWholeFramesAndItsKey) {
    for (int id = 0; id < uiart::kPictureCount; ++id) {
        SCOPED_TRACE(uiart::picturePath(id));
        datakit::MenuPictureSize size = datakit::menuPictureSize(id);
        // A width of zero marks an id the kit draws no picture for. The archive must then have no
        // file either, so the size table and the written files cannot drift apart.
        if (size.width == 0) {
            EXPECT_TRUE(ArchiveSet::instance().readFile(uiart::picturePath(id)).empty());
            continue;
        }
        PcxImage pcx = menuPicture(id);
        const int frames = uiart::entry(id).frameCount;
        EXPECT_EQ(pcx.width, size.width);
        // A sheet stacks its frames downwards, so 8 frames of 40 rows need 320. A frame count of
        // zero stands for a single picture, hence the max.
        EXPECT_EQ(pcx.height, size.frameHeight * std::max(1, frames));
        // The body colour inside the margin and off the grid lines, in the left half.
        const int x = std::min(5, size.width / 4);
        // The halving keeps the point inside a very low frame: 8 rows give y = 4, while 10 or more
        // give 5.
        const int y = std::min(5, size.frameHeight / 2);
        const std::uint8_t* body = texel(pcx, x, y);
        datakit::Rgb colour = datakit::menuPictureColour(id);
        EXPECT_EQ(body[0], colour[0]);
        EXPECT_EQ(body[1], colour[1]);
        EXPECT_EQ(body[2], colour[2]);
        EXPECT_EQ(body[3], 255);
        // The last texel of the last frame tells whether the key worked: clear in a keyed picture,
        // solid in the others.
        const std::uint8_t* corner = texel(pcx, pcx.width - 1, pcx.height - 1);
        EXPECT_EQ(corner[3], uiart::entry(id).keyed ? 0 : 255);
    }
}

TEST_F(KitInterfaceTest, MenuBackgroundsFillTheMenuAreaInColoursApart) {
    const int backgrounds[] = {uiart::kTitle, uiart::kMainMenu, uiart::kCredits,
                               uiart::kHeroSelect};
    for (int id : backgrounds) {
        EXPECT_EQ(datakit::menuPictureSize(id).width, 640);
        EXPECT_EQ(datakit::menuPictureSize(id).frameHeight, 480);
    }
    // A screenshot tells the screens apart by these colours: the end-to-end runs take a point
    // for a colour within 12 of it in each channel, so no point may pass for two of them.
    for (int a : backgrounds) {
        for (int b : backgrounds) {
            if (a == b) continue;
            datakit::Rgb ca = datakit::menuPictureColour(a), cb = datakit::menuPictureColour(b);
            int distance = 0;
            // The distance is the largest difference in one channel, not a sum: (10, 20, 30) and
            // (12, 60, 33) are 40 apart.
            for (int c = 0; c < 3; ++c) distance = std::max(distance, std::abs(ca[c] - cb[c]));
            // Colours exactly 24 apart would still share the point halfway, 12 from each, so the
            // distance has to be greater than that.
            EXPECT_GT(distance, 2 * 12) << a << " and " << b;
        }
    }
}

TEST_F(KitInterfaceTest, SheetFramesDifferInTheirRightHalf) {
    PcxImage focus = menuPicture(uiart::kFocus42);
    const int frameHeight = datakit::menuPictureSize(uiart::kFocus42).frameHeight;
    std::set<std::string> frames;
    for (int k = 0; k < uiart::entry(uiart::kFocus42).frameCount; ++k) {
        std::string column;
        for (int y = 0; y < frameHeight; ++y) {
            // Frame k starts k * frameHeight rows down. The raw bytes of one column stand for the
            // frame, and equal columns fall together in the set.
            const std::uint8_t* t = texel(focus, 36, k * frameHeight + y);
            column.append(reinterpret_cast<const char*>(t), 4);
        }
        frames.insert(column);
    }
    EXPECT_EQ(frames.size(), 8u);
}

TEST_F(KitInterfaceTest, InterfacePicturesHoldTheFramesAndSizesTheSetLoads) {
    for (int row = 0; row < ip::kSetPictureCount; ++row) {
        const ip::SetPicture& p = ip::setPicture(row);
        const std::string name = ip::pictureFile(p.index);
        SCOPED_TRACE(name);
        FileData file = ArchiveSet::instance().readFile(name);
        ASSERT_FALSE(file.empty());
        if (p.kind == ip::LoadKind::PngImage) {
            PngPicture png;
            ASSERT_TRUE(PngPicture::decode(file.data.get(), file.size, png));
            // A power of two shares no bit with the number below it: 256 & 255 is 0, but 200 & 199
            // is 192.
            EXPECT_EQ(png.width & (png.width - 1), 0);
            EXPECT_EQ(png.height & (png.height - 1), 0);
            continue;
        }
        if (p.kind == ip::LoadKind::AcelImage) {
            AcelData acel;
            // The load takes the file data over, so each kind is handled in a branch of its own
            // that ends the round before the next load could use it.
            ASSERT_TRUE(acel.load(std::move(file)));
            EXPECT_GE(acel.frameCount(), 1);
            continue;
        }
        IcelData icel;
        ASSERT_TRUE(icel.load(std::move(file)));
        // Even where the table gives an end frame of zero, the picture must hold at least one
        // frame.
        EXPECT_GE(icel.frameCount(), std::max(1, p.endFrame));
        // A table width of zero means no size is laid down, and whatever the file holds is
        // accepted.
        if (p.width != 0) {
            EXPECT_EQ(icel.frameWidth(), p.width);
            EXPECT_EQ(icel.frameHeight(), p.height);
        }
    }
    for (int row = 0; row < ip::kButtonCount; ++row) {
        const ip::ButtonTexture& b = ip::buttonTexture(row);
        IcelData icel;
        ASSERT_TRUE(icel.load(ArchiveSet::instance().readFile(ip::pictureFile(b.picture))));
        // The frame is an index from zero, so a button that shows frame 3 needs a picture of at
        // least 4 frames.
        EXPECT_GT(icel.frameCount(), b.frame) << b.key;
    }
    for (int picture : ip::kInventoryPictures) {
        IcelData icel;
        EXPECT_TRUE(icel.load(ArchiveSet::instance().readFile(ip::pictureFile(picture))));
    }
    for (int n : {0, 9, 10, 30, 31}) {
        IcelData map;
        ASSERT_TRUE(map.load(ArchiveSet::instance().readFile(ip::starMapFile(n)))) << n;
        // These are lower bounds, 511 columns and 318 rows; a larger map passes as well.
        EXPECT_GE(map.frameWidth(), 129 + 382);
        EXPECT_GE(map.frameHeight(), 29 + 289);
    }
}

TEST_F(KitInterfaceTest, FramePictureHoldsTheHudPiecesWhereTheHudCutsThem) {
    FileData file = ArchiveSet::instance().readFile(ip::pictureFile(41));
    PngPicture png;
    ASSERT_TRUE(PngPicture::decode(file.data.get(), file.size, png));
    // The backdrop is cut at (112, 364, 800, 148): the picture is that wide and tall.
    EXPECT_EQ(png.width, datakit::kHudPictureWidth);
    EXPECT_EQ(png.height, datakit::kHudPictureHeight);
    auto texel = [&](int x, int y) {
        // The decoded page has a row length of its own, pageWidth, which need not be the picture's
        // width checked above.
        const std::uint8_t* t = &png.page[(static_cast<std::size_t>(y) * png.pageWidth + x) * 4];
        return datakit::Rgba{t[0], t[1], t[2], t[3]};
    };
    // The orb fills' centres, the backdrop beside the belt and the clear chat box.
    EXPECT_EQ(texel(15 + 80, 6 + 57), datakit::kLifeOrbColour);
    // Each point is a corner plus a step into the fill: the life orb is read at (95, 63) and the
    // mana orb 180 columns further right on the same row.
    EXPECT_EQ(texel(195 + 80, 6 + 57), datakit::kManaOrbColour);
    EXPECT_EQ(texel(252, 392), datakit::kHudBackdropColour);
    EXPECT_EQ(texel(492, 452)[3], 0);
    // The experience bar shows through its frame.
    EXPECT_EQ(texel(19 + 100, 152 + 3)[3], 0);
    // The bar's corner is solid, while the point 100 columns right and 3 rows down is clear, so
    // both the frame and its opening are there.
    EXPECT_EQ(texel(19, 152)[3], 255);
}

}  // namespace
