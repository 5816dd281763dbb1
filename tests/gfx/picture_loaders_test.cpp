// Picture loaders over real archives: palettes, animations and PCX pictures, and the errors for
// missing files.
#include <gtest/gtest.h>

#include "common/Errors.h"
#include "common/Log.h"
#include "common/PaletteFile.h"
#include "common/ResourceLoaders.h"
#include "encoders/ArchiveWriter.h"
#include "encoders/CelEncoder.h"
#include "encoders/Cl2Encoder.h"
#include "encoders/PaletteFiles.h"
#include "encoders/PcxEncoder.h"
#include "gfx/AcelData.h"
#include "gfx/Cl2Data.h"
#include "gfx/PictureLoaders.h"
#include "support/ArchiveFixture.h"
#include "support/TempDir.h"

using encoders::ArchiveEntry;
using encoders::IndexedImage;
using testsupport::OpenArchives;
using testsupport::TempDir;

namespace {

// Writes small archives into a temporary directory, opens them and checks what the picture loaders
// make of their entries. Each test encodes its files, passes them to the fixture's open() and then
// calls loaders by archive path. Missing animations and PCX pictures raise a file error, whereas
// missing palettes and damaged files leave the target empty. Targets are often reused between
// loads, so the checks also show that old contents go away. The palette built here holds (200,
// 100, 100) in all 256 entries, so any entry a test looks up has a known value.
encoders::PaletteBytes redPalette() {
    encoders::PaletteBytes p{};
    for (int i = 0; i < 256; ++i) p[3 * i] = 200, p[3 * i + 1] = 100, p[3 * i + 2] = 100;
    return p;
}

class PictureLoadersTest : public testing::Test {
  protected:
    // Writes data.mpq before the previous archive set is released, so a test that opens twice
    // first lets go of the old set with archives_.reset(). A failed ASSERT in here ends this
    // helper, not the test that called it.
    void open(const std::vector<ArchiveEntry>& files) {
        encoders::writeArchive(dir_.file("data.mpq"), files);
        archives_ = std::make_unique<OpenArchives>(std::vector<std::string>{dir_.file("data.mpq")});
        ASSERT_TRUE(archives_->allOpened());
    }

    // Declared before archives_ and therefore destroyed after it: the archives are released while
    // the directory object still exists.
    TempDir dir_;
    std::unique_ptr<OpenArchives> archives_;
};

// Turns a thrown file error into its message, so that a test can compare the exact text. When
// nothing is thrown, the answer "no error" makes the comparison fail readably; exceptions of other
// types pass through to the test framework.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const fileerror::fileError& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(PictureLoadersTest, MissingAnimationsAndPcxPicturesAreFileErrors) {
    // The archive opens and holds an entry, so the errors below come from looking up the names and
    // not from an absent archive.
    open({ArchiveEntry("other.bin", std::string("x"))});
    AcelData data;
    EXPECT_EQ(errorOf([&] { loadAnimation("gendata\\cutstart.cel", data); }),
              "Cannot read or locate animation file in mpq archive: gendata\\cutstart.cel.");
    PcxImage pcx;
    EXPECT_EQ(errorOf([&] { loadPcxImage("ui_art\\title.pcx", pcx, true); }),
              "Cannot read or locate pcx image file in mpq archive: ui_art\\title.pcx.");
}

TEST_F(PictureLoadersTest, AnimationsLoadAndReplaceTheirFrames) {
    std::vector<IndexedImage> first = {encoders::samplePicture(30, 32, 1),
                                       encoders::samplePicture(30, 32, 2)};
    std::vector<IndexedImage> second = {encoders::samplePicture(96, 128, 3)};
    open({ArchiveEntry("data\\inv\\objcurs.cel",
                       encoders::encodeCel(first, encoders::CelFrameHeader::Rows)),
          ArchiveEntry("monsters\\zombie\\zombiew.cl2", encoders::encodeCl2(second)),
          ArchiveEntry("monsters\\broken.cl2", encoders::Bytes{32, 0, 0, 0, 1, 2})});
    AcelData acel;
    EXPECT_EQ(&loadAnimation("data\\inv\\objcurs.cel", acel), &acel);
    EXPECT_TRUE(acel.loaded());
    EXPECT_EQ(acel.frameCount(), 2);
    EXPECT_EQ(acel.frameWidth(), 30);

    Cl2Data cl2;
    loadAnimation("monsters\\zombie\\zombiew.cl2", cl2);
    // cl2 now holds a real frame. The next load goes into the same object, so the empty result
    // after it proves that old frames are dropped and not merely never filled.
    EXPECT_EQ(cl2.frameHeight(), 128);
    // A damaged file is no error here; the frames are simply gone.
    loadAnimation("monsters\\broken.cl2", cl2);
    EXPECT_FALSE(cl2.loaded());
    EXPECT_EQ(cl2.frameCount(), 0);
}

TEST_F(PictureLoadersTest, PcxPicturesDecodeWithTheKeyedFlag) {
    IndexedImage picture(6, 4, 9);
    // All pixels are index 9 except this one. That gives the keyed load two different reasons for
    // transparency: index 0, and the index of the bottom-right pixel.
    picture.set(0, 0, 0);
    open({ArchiveEntry("ui_art\\mainmenu.pcx",
                       encoders::encodePcx(picture, encoders::distinctPalette())),
          ArchiveEntry("ui_art\\broken.pcx", std::string(300, '\x01'))});
    PcxImage pcx;
    loadPcxImage("ui_art\\mainmenu.pcx", pcx, true);
    ASSERT_TRUE(pcx.loaded);
    EXPECT_TRUE(pcx.keyed);
    // The 6 columns are widened to a texture of 8. Pixel 5, tested below through its alpha byte at
    // 4 * 5 + 3 = 23, is therefore the last picture column and not padding.
    EXPECT_EQ(pcx.textureWidth, 8);
    EXPECT_EQ(pcx.pixels[3], 0);          // index 0: transparent
    EXPECT_EQ(pcx.pixels[4 * 5 + 3], 0);  // index 9 is the bottom-right pixel's: keyed too

    // Reloading the same file without the flag makes pixel 5 opaque, which ties its transparency
    // above to the flag and not to the file.
    loadPcxImage("ui_art\\mainmenu.pcx", pcx, false);
    EXPECT_EQ(pcx.pixels[4 * 5 + 3], 255);
    loadPcxImage("ui_art\\broken.pcx", pcx, false);
    EXPECT_FALSE(pcx.loaded);
    EXPECT_TRUE(pcx.pixels.empty());
}

TEST_F(PictureLoadersTest, PaletteResourcesAreSaturatedAndShortOnesLeaveTheSlotEmpty) {
    open({ArchiveEntry("palette\\general.pal", encoders::encodePal(redPalette())),
          ArchiveEntry("levels\\l1data\\l1_2.pal", encoders::Bytes(700, 5))});
    std::unique_ptr<DataBuffer> slot;
    loadResourceFile("palette\\general.pal", 0, ResourceKind::Palette, slot);
    // The slot holds the base type, so the cast also checks which kind of buffer was made. The
    // palette pointer is borrowed from that buffer and must not be used once the next load
    // replaces the slot's contents.
    auto* buffer = dynamic_cast<PaletteBuffer*>(slot.get());
    const Palette* palette = buffer ? &buffer->palette() : nullptr;
    ASSERT_NE(palette, nullptr);
    // Saturation pushes the channels apart: 200 and 100 differ by 100, the loaded 202 and 97 by
    // 105.
    EXPECT_EQ(palette->entry(77), (Rgb{202, 97, 97}));

    // 700 bytes are fewer than the 768 that 256 entries of three bytes take. The slot was full
    // before this call, so a null slot shows that it was cleared.
    loadResourceFile("levels\\l1data\\l1_2.pal", 0, ResourceKind::Palette, slot);
    EXPECT_EQ(slot, nullptr);
    loadResourceFile("palette\\missing.pal", 0, ResourceKind::Palette, slot);
    EXPECT_EQ(slot, nullptr);

    // The loader of the texture builders and the rendering context gives the same palette.
    std::unique_ptr<Palette> direct = loadPalette("palette\\general.pal");
    ASSERT_NE(direct, nullptr);
    EXPECT_EQ(direct->entry(77), (Rgb{202, 97, 97}));
    EXPECT_EQ(loadPalette("levels\\l1data\\l1_2.pal"), nullptr);
}

TEST_F(PictureLoadersTest, DamagedPicturesAreNamedInTheRunLog) {
    open({ArchiveEntry("monsters\\broken.cl2", encoders::Bytes{32, 0, 0, 0, 1, 2}),
          ArchiveEntry("ui_art\\broken.pcx", std::string(300, '\x01')),
          ArchiveEntry("levels\\l2data\\l2_1.pal", encoders::Bytes(10, 5))});
    // The log has to be open before the loads, as the messages are written while they run.
    Log::open();
    Cl2Data cl2;
    loadAnimation("monsters\\broken.cl2", cl2);
    PcxImage pcx;
    loadPcxImage("ui_art\\broken.pcx", pcx, false);
    loadPalette("levels\\l2data\\l2_1.pal");
    // Closed before reading back, so that the file is complete when its text is searched.
    Log::close();
    std::string log = testsupport::readFile("log.txt");
    for (const char* line : {"GFX: Animation monsters\\broken.cl2 is damaged.",
                             "GFX: PCX image ui_art\\broken.pcx is damaged.",
                             "GFX: No palette in levels\\l2data\\l2_1.pal."}) {
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
}

TEST_F(PictureLoadersTest, TheTownPaletteIsReadOnce) {
    {
        open({ArchiveEntry(kTownPaletteFile, encoders::encodePal(redPalette()))});
        // The slot owns the palette and doubles as the cache; town is just a pointer into it and
        // ends with the slot's scope.
        std::unique_ptr<Palette> slot;
        Palette* town = loadTownPalette(slot);
        ASSERT_NE(town, nullptr);
        EXPECT_EQ(town->entry(0), (Rgb{202, 97, 97}));
        archives_.reset();  // no archive any more: the slot's palette is still answered
        // Comparing addresses, not colours, shows that the same object is answered and nothing was
        // loaded again.
        EXPECT_EQ(loadTownPalette(slot), town);
    }
    open({ArchiveEntry("other.bin", std::string("x"))});
    // A fresh slot forces a real lookup. With no town palette in the archive the result is null,
    // not an error.
    std::unique_ptr<Palette> empty;
    EXPECT_EQ(loadTownPalette(empty), nullptr);
}

}  // namespace
