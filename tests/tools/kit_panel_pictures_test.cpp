// The data kit's panel pictures where the panels draw over them: the inventory's place names
// stand clear of the places items are drawn in, whole; the spell book's tab strip is as wide
// as its six tabs and names each; the crafting list page, which is the shop's backdrop too,
// keeps its buttons' words where the shop's action buttons cover them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "mkdata/KitBackdrops.h"
#include "mkdata/KitCanvas.h"
#include "mkdata/KitCraftingPages.h"
#include "mkdata/KitSpellBookTabs.h"
#include "panels/CraftingPanel.h"
#include "panels/InventoryPanel.h"
#include "panels/ShopPanel.h"
#include "panels/SpellBookPanel.h"
#include "world/assets/InterfacePictureTable.h"

namespace {

using KitRgba = datakit::Rgba;

KitRgba pixelOf(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
    const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// The points of a colour inside a rectangle of a picture.
int inkIn(const std::vector<std::uint8_t>& rgba, int width, const Rect& r, const KitRgba& ink) {
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) n += pixelOf(rgba, width, x, y) == ink;
    return n;
}

TEST(KitPanelPicturesTest, InventoryPlaceNamesStandWholeBesideThePlacesItemsCover) {
    const int picture = interfacepictures::kInventoryPictures[0];
    datakit::KitCanvas canvas(320, 352);
    datakit::drawBackdrop(canvas, picture);
    const std::vector<std::uint8_t>& rgba = canvas.pixels();
    const int x0 = InventoryPanel::kPanelRect.x;
    // No ink inside a place (where the item and its see-through backing are drawn) or the
    // backpack's grid.
    for (int place = 0; place < InventoryPanel::kPlaceCount; ++place) {
        const Rect& p = InventoryPanel::placeRect(place);
        EXPECT_EQ(inkIn(rgba, 320, {p.x - x0, p.y, p.width, p.height}, datakit::kPlaceNameColour),
                  0)
            << "place " << place;
    }
    const Rect first = InventoryPanel::cellRect(0, 0);
    EXPECT_EQ(inkIn(rgba, 320, {first.x - x0, first.y, 320 - first.x + x0, 352 - first.y},
                    datakit::kPlaceNameColour),
              0);
    // Each name inside its strip, clear of the strip's ends: nothing of it cut off.
    int all = 0;
    for (int place = 0; place < InventoryPanel::kPlaceCount; ++place) {
        const Rect strip = datakit::placeNameStrip(place);
        const int ink = inkIn(rgba, 320, strip, datakit::kPlaceNameColour);
        EXPECT_GT(ink, 12) << "place " << place;
        all += ink;
        for (int y = strip.y; y < strip.y + strip.height; ++y) {
            EXPECT_NE(pixelOf(rgba, 320, strip.x, y), datakit::kPlaceNameColour) << place;
            EXPECT_NE(pixelOf(rgba, 320, strip.x + strip.width - 1, y), datakit::kPlaceNameColour)
                << place;
        }
    }
    EXPECT_EQ(inkIn(rgba, 320, {0, 0, 320, 352}, datakit::kPlaceNameColour), all);
}

TEST(KitPanelPicturesTest, SpellBookTabStripSpansItsSixTabsAndNamesEach) {
    const Rect first = SpellBookPanel::tabRect(0);
    const Rect last = SpellBookPanel::tabRect(SpellBookPanel::kPageCount - 1);
    const encoders::IndexedImage strip = datakit::spellBookTabStrip();
    // From tab 0's left edge to tab 5's right one, and inside the dock beside the book.
    EXPECT_EQ(strip.width, last.x + last.width - first.x);
    EXPECT_EQ(strip.height, first.height);
    EXPECT_LE(first.x + strip.width, SpellBookPanel::kDockWidth * 2 - 4);

    datakit::KitCanvas canvas(strip.width, strip.height);
    datakit::drawSpellBookTabStrip(canvas);
    std::vector<std::vector<bool>> words;
    for (int tab = 0; tab < SpellBookPanel::kPageCount; ++tab) {
        const Rect r = SpellBookPanel::tabRect(tab);
        std::vector<bool> word;
        for (int y = 0; y < r.height; ++y)
            for (int x = 1; x < r.width - 1; ++x)
                word.push_back(pixelOf(canvas.pixels(), strip.width, r.x - first.x + x, y) ==
                               datakit::kSpellBookTabNameColour);
        EXPECT_GT(std::count(word.begin(), word.end(), true), 6) << "tab " << tab;
        for (const std::vector<bool>& other : words) EXPECT_NE(word, other) << "tab " << tab;
        words.push_back(word);
    }
    const std::vector<encoders::IndexedImage> selected = datakit::spellBookSelectedTabs();
    ASSERT_EQ(int(selected.size()), SpellBookPanel::kPageCount);
    for (int tab = 0; tab < SpellBookPanel::kPageCount; ++tab) {
        EXPECT_EQ(selected[std::size_t(tab)].width, first.width);
        EXPECT_EQ(selected[std::size_t(tab)].height, first.height);
        datakit::KitCanvas one(first.width, first.height);
        datakit::drawSpellBookSelectedTab(one, tab);
        EXPECT_GT(inkIn(one.pixels(), first.width, {0, 0, first.width, first.height},
                        datakit::kSpellBookTabNameColour),
                  6);
    }
}

TEST(KitPanelPicturesTest, CraftingListButtonsWordsLieUnderTheShopsActionButtons) {
    const std::vector<std::uint8_t> pages = datakit::craftingPagesPixels();
    const int side = datakit::kPagesPictureSide;
    for (int dy : {0, CraftingPanel::kSunkenRowY}) {
        // The crafting panel's two buttons carry their words, plain and pressed.
        for (int entry : {CraftingPanel::kSelectRecipe, CraftingPanel::kOpenSalvage}) {
            const Rect& b = CraftingPanel::buttonRect(entry);
            EXPECT_GT(inkIn(pages, side, {b.x, b.y + dy, b.width, b.height}, datakit::kLabel), 12)
                << entry;
        }
        // With the shop's four action buttons over the page, no word shows along their row.
        std::vector<Rect> shop;
        for (int b = ShopPanel::kFirstActionButton; b < ShopPanel::kFirstActionButton + 4; ++b)
            shop.push_back(ShopPanel::buttonRect(b));
        int shown = 0;
        const Rect row = ShopPanel::buttonRect(ShopPanel::kFirstActionButton);
        for (int y = row.y; y < row.y + row.height; ++y) {
            for (int x = 0; x < 320; ++x) {
                bool covered = false;
                for (const Rect& r : shop) covered = covered || r.contains(x, y);
                shown += !covered && pixelOf(pages, side, x, y + dy) == datakit::kLabel;
            }
        }
        EXPECT_EQ(shown, 0) << "row " << dy;
    }
}

TEST(KitPanelPicturesTest, TheShopsGoldBoxIsOneFieldAndNothingStandsBesideItsLastButton) {
    const std::vector<std::uint8_t> pages = datakit::craftingPagesPixels();
    const int side = datakit::kPagesPictureSide;
    // The gold line is written on one plain field: no edge of another box runs through it.
    const Rect gold = ShopPanel::goldRect();
    const KitRgba field = pixelOf(pages, side, gold.x, gold.y);
    EXPECT_EQ(inkIn(pages, side, gold, field), gold.width * gold.height);
    // From a few pixels right of the last action button to the gold box, no button's body.
    const Rect last = ShopPanel::buttonRect(ShopPanel::kFirstActionButton + 3);
    const Rect beside{last.x + last.width + 4, last.y, gold.x - (last.x + last.width + 4),
                      last.height};
    // The body of the page's button under the shop's last one, above its word.
    const KitRgba button = pixelOf(pages, side, last.x + 2,
                                   CraftingPanel::buttonRect(CraftingPanel::kOpenSalvage).y + 2);
    EXPECT_EQ(inkIn(pages, side, beside, button), 0);
}

}  // namespace
