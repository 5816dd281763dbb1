// The data kit's text colours: every font page the game builds, plain, coloured or dimmed, comes
// out light through the kit's palette and tables and reads at 4.5:1 on the boxes the game writes
// on; dimmed letters stay dimmer than plain ones. The menu pictures that carry text keep it
// readable, the title and logos show the game's name, and the interface panels are filled with
// colours every font colour reads on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ArchiveSet.h"
#include "common/FileData.h"
#include "gfx/AcelData.h"
#include "gfx/FontTables.h"
#include "gfx/IcelData.h"
#include "gfx/PcxImage.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitBackdrops.h"
#include "mkdata/KitCanvas.h"
#include "mkdata/KitInterface.h"
#include "mkdata/KitPictures.h"
#include "mkdata/TextContrast.h"
#include "render/SpriteDrawing.h"
#include "support/TempDir.h"
#include "ui/MenuDrawing.h"
#include "world/assets/InterfacePictureTable.h"
#include "world/assets/UiArtTable.h"

namespace {

using KitRgb = datakit::Rgb;

class KitTextColoursTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = new testsupport::TempDir();
        datakit::DataKit kit;
        datakit::addPalettes(kit);
        datakit::addColourMixes(kit);
        datakit::addInterfacePictures(kit);
        ASSERT_TRUE(kit.write(dir_->path()));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll(
            {dir_->file("Data/game_data/data.mpq"), dir_->file("zarvdat.mpq")}));
    }
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    static std::vector<std::uint8_t> bytes(const char* name) {
        FileData file = ArchiveSet::instance().readFile(name);
        EXPECT_FALSE(file.empty()) << name;
        return std::vector<std::uint8_t>(file.data.get(), file.data.get() + file.size);
    }
    static KitRgb entry(const std::vector<std::uint8_t>& palette, int n) {
        return {palette[3 * n], palette[3 * n + 1], palette[3 * n + 2]};
    }
    // The colour the plain letters' index takes on a font's page: through the page's table
    // (none for the plain page) and the general palette, as the game builds its glyph textures.
    static KitRgb letters(int font, int slot) {
        const std::vector<std::uint8_t> general = bytes("palette\\general.pal");
        int index = datakit::kPlainTextIndex;
        const char* mix = fonts::fontSpec(font).variants[std::size_t(slot)].colourMixFile;
        if (mix) index = bytes(mix)[std::size_t(index)];
        return entry(general, index);
    }
    static KitRgb rgb(const datakit::Rgba& c) { return {c[0], c[1], c[2]}; }

    static testsupport::TempDir* dir_;
};

testsupport::TempDir* KitTextColoursTest::dir_ = nullptr;

TEST_F(KitTextColoursTest, EveryFontPageReadsOnTheBoxesTheGameWritesOn) {
    const std::vector<std::uint8_t> town = bytes("levels\\towndata\\town.pal");
    // Black label boxes and shades, the hovered label's box, the kit's value fields and insets.
    const std::map<std::string, KitRgb> boxes = {
        {"black", {0, 0, 0}},
        {"hovered label", entry(town, SpriteDrawing::kHoveredLabelPaletteColour)},
        {"value field", rgb(datakit::kValueField)},
        {"inset", rgb(datakit::kInset)},
        {"stone", rgb(datakit::kStone)},
        // The town's ground, on which the console writes its lines with no box.
        {"grass", entry(town, datakit::kTownGrassIndex)},
        {"grass edge", entry(town, datakit::kTownGrassEdgeIndex)},
        {"street", entry(town, datakit::kTownStreetIndex)},
        {"street edge", entry(town, datakit::kTownStreetEdgeIndex)},
    };
    for (int font = 0; font < fonts::kFontCount; ++font) {
        const KitRgb plain = letters(font, 0);
        for (int slot = 0; slot < fonts::fontSpec(font).variantCount; ++slot) {
            const KitRgb c = letters(font, slot);
            for (const auto& [name, box] : boxes) {
                EXPECT_GE(datakit::contrastRatio(c, box), datakit::kReadableContrast)
                    << "font " << font << " page " << slot << " on the " << name;
            }
            if (slot > 0) {
                EXPECT_NE(c, plain) << "font " << font << " page " << slot;
            }
        }
    }
    // The small font's coloured pages differ from each other too.
    for (int a = 1; a < fonts::fontSpec(0).variantCount; ++a)
        for (int b = a + 1; b < fonts::fontSpec(0).variantCount; ++b)
            EXPECT_NE(letters(0, a), letters(0, b)) << a << " and " << b;
}

TEST_F(KitTextColoursTest, DimmedLettersAreDimmerThanPlainOnesOfTheSameFont) {
    for (int font = fonts::kMedium; font <= fonts::kBig; ++font) {
        const int slot = fonts::variantSlot(font, kMenuDimmedColour);
        ASSERT_GT(slot, 0) << font;
        EXPECT_LT(datakit::relativeLuminance(letters(font, slot)),
                  0.6 * datakit::relativeLuminance(letters(font, 0)))
            << font;
    }
}

TEST_F(KitTextColoursTest, MenuBackdropsCarryDimmedTextAndTheNamedPicturesTheName) {
    const KitRgb dimmed =
        letters(fonts::kMedium, fonts::variantSlot(fonts::kMedium, kMenuDimmedColour));
    for (int id : {uiart::kTitle, uiart::kMainMenu, uiart::kCredits, uiart::kHeroSelect,
                   uiart::kLogo, uiart::kSmallLogo}) {
        SCOPED_TRACE(uiart::picturePath(id));
        EXPECT_GE(datakit::contrastRatio(dimmed, datakit::menuPictureColour(id)),
                  datakit::kReadableContrast);
        EXPECT_GE(datakit::contrastRatio(dimmed, datakit::menuPatternColour(id)),
                  datakit::kReadableContrast);
    }
    // The name's letters: a colour of their own on each named picture, readable on its body,
    // in a band as wide as a word across the first frame.
    for (int id : {uiart::kTitle, uiart::kLogo, uiart::kSmallLogo}) {
        SCOPED_TRACE(uiart::picturePath(id));
        FileData file = ArchiveSet::instance().readFile(uiart::picturePath(id));
        PcxImage pcx;
        pcx.keyed = uiart::entry(id).keyed;
        ASSERT_TRUE(pcx.decode(file.data.get(), std::size_t(file.size)));
        const KitRgb body = datakit::menuPictureColour(id);
        const int frameHeight = datakit::menuPictureSize(id).frameHeight;
        std::map<KitRgb, int> others;
        int left = pcx.width, right = -1;
        for (int y = 0; y < frameHeight; ++y) {
            for (int x = 0; x < pcx.width; ++x) {
                const std::uint8_t* t = &pcx.pixels[(std::size_t(y) * pcx.textureWidth + x) * 4];
                const KitRgb c{t[0], t[1], t[2]};
                if (t[3] == 0 || c == body || c == datakit::menuPatternColour(id)) continue;
                if (datakit::contrastRatio(c, body) < datakit::kReadableContrast) continue;
                ++others[c];
                left = std::min(left, x), right = std::max(right, x);
            }
        }
        ASSERT_EQ(others.size(), 1u) << "one colour of letters";
        EXPECT_GT(others.begin()->second, 400) << "letters' points";
        EXPECT_GT(right - left, pcx.width / 2) << "across the picture";
    }
}

// The kit's panels, the interface pictures of 64 x 64 and more that are filled with a placeholder
// colour (the designed backdrops are drawn apart): the colour that fills most of a panel's first
// frame reads at 4.5:1 and more with every colour the fonts write in, so a placeholder colour
// picked from a name that does not read is passed over for one that does.
TEST_F(KitTextColoursTest, EveryPanelIsFilledWithAColourEveryFontColourReadsOn) {
    namespace ip = interfacepictures;
    const std::vector<std::uint8_t> general = bytes("palette\\general.pal");
    std::set<KitRgb> inks;
    for (int font = 0; font < fonts::kFontCount; ++font) {
        for (int slot = 0; slot < fonts::fontSpec(font).variantCount; ++slot)
            inks.insert(letters(font, slot));
    }
    auto reads = [&](const KitRgb& ground) {
        double worst = 21;
        for (const KitRgb& ink : inks) worst = std::min(worst, datakit::contrastRatio(ink, ground));
        return worst >= 4.5;
    };
    int panels = 0, passedOver = 0;
    for (int index = 0; index < ip::kPictureCount; ++index) {
        const std::string name = ip::pictureFile(index);
        if (name.empty() || name == "notused" || name.find(".png") != std::string::npos ||
            datakit::hasDesignedBackdrop(index))
            continue;
        SCOPED_TRACE(name);
        bool headers = false;
        for (int row = 0; row < ip::kSetPictureCount; ++row) {
            if (ip::setPicture(row).index == index)
                headers = ip::setPicture(row).kind == ip::LoadKind::AcelImage;
        }
        std::unique_ptr<ImageData> cel;
        if (headers) {
            cel = std::make_unique<AcelData>();
        } else {
            cel = std::make_unique<IcelData>();
        }
        ASSERT_TRUE(cel->load(ArchiveSet::instance().readFile(name.c_str())));
        const int width = cel->frameWidth(), height = cel->frameHeight();
        if (width < 64 || height < 64) continue;
        DecodeBuffer frame(static_cast<std::uint16_t>(height), static_cast<std::uint16_t>(width));
        ASSERT_TRUE(cel->decodeFrame(0, frame));
        std::map<int, int> counts;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) ++counts[frame.cell(x, y)];
        const auto fill = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                              return a.second < b.second;
                          })->first;
        ASSERT_LT(fill, 256) << "a transparent body";
        ++panels;
        EXPECT_TRUE(reads(entry(general, fill))) << "fill " << fill;
        const int placeholder = datakit::placeholderColour(name);
        if (!reads(entry(general, placeholder))) {
            ++passedOver;
            EXPECT_NE(fill, placeholder);
        }
    }
    EXPECT_GT(panels, 0);
    EXPECT_GT(passedOver, 0) << "no panel's own colour needed passing over";
}

}  // namespace
