// The frame texture's pieces: the table the interface draws from keeps its pieces apart (a
// piece overlaps another only as a declared part of it), and the data kit's picture fills
// every rectangle with that piece's own drawing and nothing of another's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mkdata/KitCharacterSheet.h"
#include "mkdata/KitHudPicture.h"
#include "ui/CharacterPanel.h"
#include "ui/FrameTexturePieces.h"
#include "ui/PanelIds.h"

namespace {

namespace ft = frametexture;

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Whether piece a is b or a part of b (at any depth).
bool within(int a, int b) {
    for (int at = a; at >= 0; at = ft::pieces()[std::size_t(at)].partOf) {
        if (at == b) return true;
    }
    return false;
}

std::string describe(int index) {
    const ft::Piece& p = ft::pieces()[std::size_t(index)];
    return "piece " + std::to_string(index) + " (use " + std::to_string(int(p.use)) + " #" +
           std::to_string(p.number) + " at " + std::to_string(p.source.x) + "," +
           std::to_string(p.source.y) + " " + std::to_string(p.source.width) + "x" +
           std::to_string(p.source.height) + ")";
}

TEST(FrameTexturePiecesTest, PiecesOverlapOnlyAsPartsOfEachOther) {
    const std::vector<ft::Piece>& pieces = ft::pieces();
    const Rect texture{0, 0, datakit::kHudPictureWidth, datakit::kHudPictureHeight};
    for (int a = 0; a < int(pieces.size()); ++a) {
        const ft::Piece& p = pieces[std::size_t(a)];
        EXPECT_TRUE(inside(p.source, texture)) << describe(a);
        EXPECT_GT(p.source.width, 0) << describe(a);
        if (p.partOf >= 0) {
            EXPECT_TRUE(inside(p.source, pieces[std::size_t(p.partOf)].source))
                << describe(a) << " lies inside " << describe(p.partOf);
        }
        for (int b = a + 1; b < int(pieces.size()); ++b) {
            if (!overlap(p.source, pieces[std::size_t(b)].source)) continue;
            EXPECT_TRUE(within(a, b) || within(b, a))
                << describe(a) << " reaches into " << describe(b);
        }
    }
}

TEST(FrameTexturePiecesTest, TheTableHoldsWhatThePanelsDraw) {
    // Every titled panel, the character sheet's pages and tabs, the stash's digits, the
    // shop's pieces: each use once.
    for (int id : {kQuestLogPanel, kCharacterPanel, kInventoryPanel, kSpellBookPanel, kSkillPanel,
                   kCraftingPanel, kTeamPanel, kTradeStashPanel, kPrivateStashPanel, kShopPanel,
                   kWaypointPanel, kGameOptionsPanel}) {
        EXPECT_GE(ft::pieceIndex(ft::Use::Title, id), 0) << id;
    }
    EXPECT_EQ(ft::pieceIndex(ft::Use::Title, kGameMenuPanel), -1);
    for (int page = 0; page < CharacterPanel::kPageCount; ++page) {
        EXPECT_GE(ft::pieceIndex(ft::Use::CharacterPage, page), 0);
        EXPECT_GE(ft::pieceIndex(ft::Use::CharacterTab, page), 0);
    }
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_GE(ft::pieceIndex(ft::Use::StashDigit, digit), 0);
    // The shop's four icons plain and pressed, and no more: repair all and recharge all show
    // repair's and recharge's.
    for (int icon = 0; icon < 2 * ft::kShopIcons; ++icon)
        EXPECT_GE(ft::pieceIndex(ft::Use::ShopIcon, icon), 0);
    EXPECT_EQ(ft::pieceIndex(ft::Use::ShopIcon, 2 * ft::kShopIcons), -1);
    EXPECT_EQ(ft::pieces()[std::size_t(ft::pieceIndex(ft::Use::CloseButton))].partOf,
              ft::pieceIndex(ft::Use::DockBottom));
}

class KitFrameTextureTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        texture_ = new datakit::FrameTexturePixels(datakit::frameTexturePixels());
    }
    static void TearDownTestSuite() {
        delete texture_;
        texture_ = nullptr;
    }
    static int ownerAt(int x, int y) {
        return texture_->owners[std::size_t(y) * datakit::kHudPictureWidth + std::size_t(x)];
    }
    static datakit::Rgba texel(int x, int y) {
        const std::uint8_t* t =
            &texture_->rgba[(std::size_t(y) * datakit::kHudPictureWidth + std::size_t(x)) * 4];
        return {t[0], t[1], t[2], t[3]};
    }
    static datakit::FrameTexturePixels* texture_;
};

datakit::FrameTexturePixels* KitFrameTextureTest::texture_ = nullptr;

TEST_F(KitFrameTextureTest, EveryPieceIsFilledWithItsOwnDrawing) {
    const std::vector<ft::Piece>& pieces = ft::pieces();
    for (int i = 0; i < int(pieces.size()); ++i) {
        const Rect& r = pieces[std::size_t(i)].source;
        int own = 0, foreign = 0, empty = 0;
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                const int owner = ownerAt(x, y);
                if (owner < 0) {
                    ++empty;
                } else if (owner == i) {
                    ++own;
                } else if (!within(owner, i) && !within(i, owner)) {
                    ++foreign;
                }
            }
        }
        EXPECT_EQ(empty, 0) << describe(i) << " left undrawn";
        EXPECT_EQ(foreign, 0) << describe(i) << " shows another piece";
        // A piece shared with its whole (the pressed look of a button) may be drawn by it.
        if (pieces[std::size_t(i)].use != ft::Use::HudButton) {
            EXPECT_GT(own, 0) << describe(i) << " has no drawing of its own";
        }
    }
}

TEST_F(KitFrameTextureTest, EveryShopIconLooksItsOwnPlainAndPressed) {
    // Repair, recharge, buy and sell: no two icons alike.
    std::vector<Rect> icons;
    for (int pressed = 0; pressed < 2; ++pressed)
        for (int icon = 0; icon < ft::kShopIcons; ++icon)
            icons.push_back(ft::shopIcon(icon, pressed == 1));
    for (std::size_t a = 0; a < icons.size(); ++a) {
        for (std::size_t b = a + 1; b < icons.size(); ++b) {
            int differing = 0;
            for (int y = 0; y < ft::kShopIconHeight; ++y)
                for (int x = 0; x < ft::kShopIconWidth; ++x)
                    differing += texel(icons[a].x + x, icons[a].y + y) !=
                                 texel(icons[b].x + x, icons[b].y + y);
            EXPECT_GT(differing, 20) << "icons " << a << " and " << b;
        }
    }
}

TEST_F(KitFrameTextureTest, LabelledPiecesCarryTheirWords) {
    // Label ink inside each piece that names something: titles, tabs, the close button, the
    // digits and each named cell's row on the character pages.
    auto inkIn = [&](const Rect& r) {
        int ink = 0;
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x) ink += texel(x, y) == datakit::kLabel;
        return ink;
    };
    for (const ft::Piece& p : ft::pieces()) {
        const bool labelled = p.use == ft::Use::Title || p.use == ft::Use::CharacterTab ||
                              p.use == ft::Use::CloseButton || p.use == ft::Use::StashDigit ||
                              p.use == ft::Use::ShopLabel || p.use == ft::Use::ShopIcon;
        if (labelled) {
            EXPECT_GT(inkIn(p.source), 4) << int(p.use) << " #" << p.number;
        }
    }
    const int firstCells[] = {7, 32, 49, 64, 77};
    for (int page = 0; page < CharacterPanel::kPageCount; ++page) {
        const Rect& source = ft::kCharacterPageSources[page];
        for (int n = firstCells[page]; n < firstCells[page + 1]; ++n) {
            if (datakit::characterCellName(n).empty()) continue;
            const CharacterPanel::Cell& c = CharacterPanel::cell(n);
            // The name stands left of the cell on its rows, or just above it.
            const Rect beside{source.x, source.y + c.y, c.x, c.height};
            const Rect above{source.x + c.x, source.y + c.y - 20, c.width, 20};
            EXPECT_GT(inkIn(beside) + inkIn(above), 4) << "cell " << n;
            // The cell itself stays clear for the value.
            EXPECT_EQ(inkIn({source.x + c.x, source.y + c.y, c.width, c.height}), 0)
                << "cell " << n;
        }
    }
}

}  // namespace
