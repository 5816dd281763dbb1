// The data kit's item pictures: each item type has a silhouette of its own, every icon an item
// base draws with and every ground file has a body colour no other one has, and the files read
// back as the pictures they were made from, the drop animation landing on the frame's bottom.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/ArchiveSet.h"
#include "gfx/AcelData.h"
#include "gfx/IconTable.h"
#include "gfx/PictureLoaders.h"
#include "itemdata/ItemBaseTable.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitItems.h"
#include "mkdata/KitPictures.h"
#include "mkdata/KitSprites.h"
#include "support/TempDir.h"
#include "world/assets/FramePixels.h"
#include "world/assets/ItemGraphicsTable.h"

namespace {

using datakit::ItemShape;
using encoders::IndexedImage;
using encoders::kTransparentPixel;

// The pixels of a coded frame read at w x h, top row first, as the encoder's picture holds them.
IndexedImage decoded(const AcelData& data, int frame, int w, int h) {
    // The caller supplies the size, which is filled in before frameInfo completes the struct. The
    // same info then serves every pixel lookup below.
    FrameInfo info;
    info.width = static_cast<std::uint16_t>(w);
    info.height = static_cast<std::uint16_t>(h);
    EXPECT_TRUE(data.frameInfo(static_cast<std::uint32_t>(frame), info, true));
    IndexedImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int index = framepixels::indexAt(frameruns::Coding::Cel, info, x, y);
            // A negative index means nothing is drawn there. Mapping it to kTransparentPixel lets
            // a decoded frame be compared whole with the kit's drawing, clear pixels included.
            image.set(x, y, index < 0 ? kTransparentPixel : static_cast<std::uint16_t>(index));
        }
    return image;
}

int bodyPixels(const IndexedImage& image, std::uint8_t body) {
    int count = 0;
    for (std::uint16_t p : image.pixels) count += p == body;
    return count;
}

TEST(KitItemsTest, EveryItemTypeHasASilhouetteOfItsOwnWithARim) {
    std::set<std::vector<std::uint16_t>> seen;
    // The loop relies on Lump being the last shape and on the values running without gaps from
    // zero. A shape added after Lump would not be checked.
    for (int s = 0; s <= static_cast<int>(ItemShape::Lump); ++s) {
        // Every shape is drawn at the same size and in the same colour, so only its outline and
        // markings can make the pixels differ.
        const IndexedImage image = datakit::itemSilhouette(static_cast<ItemShape>(s), 28, 56, 40);
        // The insert fails when an earlier shape gave exactly the same pixels.
        EXPECT_TRUE(seen.insert(image.pixels).second) << "shape " << s;
        EXPECT_GT(bodyPixels(image, 40), 40) << "shape " << s;
        EXPECT_GT(bodyPixels(image, datakit::markColour(40)), 20) << "shape " << s;
        // The corners stay clear, so the pictures read as shapes, not boxes.
        EXPECT_EQ(image.at(0, 55), kTransparentPixel) << "shape " << s;
        EXPECT_EQ(image.at(27, 0), kTransparentPixel) << "shape " << s;
    }
    // The types by what their bases are.
    const struct {
        int baseId;
        ItemShape shape;
    } bases[] = {{0, ItemShape::Potion},  {25, ItemShape::Gold},   {15, ItemShape::Scroll},
                 {34, ItemShape::Book},   {72, ItemShape::Armour}, {51, ItemShape::Helm},
                 {113, ItemShape::Sword}, {38, ItemShape::Ring},   {43, ItemShape::Amulet},
                 {46, ItemShape::Belt},   {238, ItemShape::Gem}};
    // The shape is reached by two routes, from the base's item kind and from its icon number, and
    // both must agree.
    for (const auto& b : bases) {
        const itemdata::ItemBaseRecord& base = itemdata::itemBase(b.baseId);
        EXPECT_EQ(datakit::shapeOfItemKind(base.itemKind), b.shape) << base.name;
        EXPECT_EQ(datakit::shapeOfIcon(base.graphic), b.shape) << base.name;
    }
}

TEST(KitItemsTest, AGoldPilesCountIsWrittenClearOfItsIcon) {
    // A pile's count stands 12 pixels above the cell's bottom (30 pixels a cell) and below.
    for (int baseId : {25, 26, 27}) {
        const IndexedImage icon = datakit::itemIconPicture(itemdata::itemBase(baseId).graphic);
        int shown = 0;
        for (int y = 0; y < icon.height; ++y) {
            for (int x = 0; x < icon.width; ++x) {
                if (icon.at(x, y) == kTransparentPixel) continue;
                ++shown;
                // An icon has 28 rows a cell but the cell on screen has 30. One cell gives 30 - 12
                // = 18, so rows 0 to 17 may be drawn; an icon of 56 rows may use rows 0 to 47.
                EXPECT_LT(y, 30 * (icon.height / 28) - 12) << baseId << " at " << x << "," << y;
            }
        }
        // An empty icon would pass the row check without a single comparison, so a fair number of
        // drawn pixels is asked for too.
        EXPECT_GT(shown, 100) << baseId;
    }
}

TEST(KitItemsTest, IconsOfDifferentBasesAndGroundFilesOfDifferentNamesDifferInColour) {
    std::set<int> icons, bodies;
    for (int row = 0; row < itemdata::kItemBaseCount; ++row) {
        const int icon = itemdata::itemBaseRow(row).graphic;
        EXPECT_TRUE(datakit::iconShowsAnItem(icon)) << icon;
        // Several bases may draw with one icon. Its colour is entered only when the icon is first
        // met, or sharing would be taken for a clash.
        if (icons.insert(icon).second) {
            EXPECT_TRUE(bodies.insert(datakit::itemIconBody(icon)).second) << icon;
        }
    }
    std::set<std::string> files;
    std::set<int> groundBodies;
    for (int id = 0; id < itemgfx::kIdCount; ++id) {
        const std::uint8_t body = datakit::groundItemBody(id);
        // All icon colours have been gathered by this point, so each ground colour is held against
        // the complete set. The two loops must stay in this order.
        EXPECT_EQ(bodies.count(body), 0u) << "ground " << id << " looks like an icon";
        // Ids are grouped by file name: a new name must bring a new colour, and a name met before
        // must have one that is already known.
        if (files.insert(itemgfx::itemRow(id).name).second) {
            EXPECT_TRUE(groundBodies.insert(body).second) << id;
        } else {
            EXPECT_EQ(groundBodies.count(body), 1u) << "a shared file keeps its colour";
        }
    }
    EXPECT_FALSE(datakit::iconShowsAnItem(0)) << "the pointer";
    EXPECT_FALSE(datakit::iconShowsAnItem(10));
}

// The kit is written anew for each test here, with both the cursor sheets, which hold the icons,
// and the ground files. The directory is a member, so it is destroyed only after TearDown has
// closed the archives.
class KitItemFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        datakit::DataKit kit;
        datakit::addCursorSheets(kit);
        datakit::addItemGraphics(kit);
        ASSERT_TRUE(kit.write(dir_.path()));
        ArchiveSet::instance().closeAll();
        ASSERT_TRUE(ArchiveSet::instance().openAll({dir_.file("zarvdat.mpq")}));
    }
    void TearDown() override { ArchiveSet::instance().closeAll(); }

    testsupport::TempDir dir_;
};

TEST_F(KitItemFilesTest, IconsAndDropAnimationsReadBackAsDrawn) {
    // All sheets are loaded first because the sampled icons may lie on different ones; iconSheet
    // picks the sheet and iconFrame the frame within it.
    AcelData sheets[icons::kSheetCount];
    for (int s = 0; s < icons::kSheetCount; ++s)
        ASSERT_TRUE(loadAnimation(icons::sheetFile(s), sheets[s]).loaded());
    for (int icon : {43, 50, 15, 69, 86, 158, 268}) {
        const icons::IconSize size = icons::iconSize(icon);
        const IndexedImage read = decoded(sheets[icons::iconSheet(icon)], icons::iconFrame(icon),
                                          size.width, size.height);
        // The comparison covers size and every pixel, so a fault in drawing order, coding or frame
        // numbering shows here.
        EXPECT_EQ(read, datakit::itemIconPicture(icon)) << icon;
        EXPECT_GT(bodyPixels(read, datakit::itemIconBody(icon)), 30) << icon;
    }

    for (int id : {7, 23, 30, 36}) {
        AcelData file;
        ASSERT_TRUE(
            loadAnimation(std::string("items\\") + itemgfx::itemRow(id).name, file).loaded());
        ASSERT_EQ(file.frameCount(), static_cast<std::uint32_t>(datakit::kItemFrames));
        // The highest bottom starts one past the last row, so the first frame always replaces it.
        int restingBottom = -1, highestBottom = datakit::kItemFrameSide;
        for (int f = 0; f < datakit::kItemFrames; ++f) {
            const IndexedImage read =
                decoded(file, f, datakit::kItemFrameSide, datakit::kItemFrameSide);
            ASSERT_EQ(read, datakit::groundItemFrame(id, f)) << id << " frame " << f;
            int bottom = -1;
            // Rows are walked from the top down, so the last drawn pixel met leaves its row in
            // bottom. A frame with nothing drawn would leave -1.
            for (int y = 0; y < read.height; ++y)
                for (int x = 0; x < read.width; ++x)
                    if (read.at(x, y) != kTransparentPixel) bottom = y;
            if (f == datakit::kItemFrames - 1) restingBottom = bottom;
            // Rows count downwards, so the smallest bottom belongs to the frame where the item is
            // highest in the air.
            highestBottom = std::min(highestBottom, bottom);
        }
        EXPECT_EQ(restingBottom, datakit::kItemFrameSide - 1) << "lands on the bottom row";
        // The item must clear its resting row by more than 5: if it rests on row 95, some frame
        // has to end on row 89 or above.
        EXPECT_LT(highestBottom, restingBottom - 5) << "thrown up on the way";
    }
}

}  // namespace
