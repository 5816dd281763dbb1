// The HUD's durability warnings: each piece drawn as its own shape, clear of the frame's edges,
// in light red when nearly broken and gold when wearing down; the two levels of a piece share
// its shape.
#include <gtest/gtest.h>

#include <vector>

#include "KitFigureChecks.h"
#include "encoders/IndexedImage.h"
#include "mkdata/KitDurabilityIcons.h"
#include "mkdata/KitPictures.h"

namespace {

using encoders::IndexedImage;

using kitchecks::differingShape;
using kitchecks::opaque;

TEST(KitDurabilityIconsTest, EachPieceHasItsShapeInTheColourOfItsWarning) {
    const std::vector<IndexedImage> frames = datakit::durabilityIcons(32, 32);
    ASSERT_EQ(frames.size(), 2u * datakit::kDurabilityIconKinds);
    for (int f = 0; f < int(frames.size()); ++f) {
        const IndexedImage& image = frames[std::size_t(f)];
        const std::uint16_t warning = f < 8 ? datakit::kRedTextIndex : datakit::kGoldTextIndex;
        int inked = 0, covered = 0;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                covered += opaque(image, x, y);
                inked += image.at(x, y) == warning;
                if (x == 0 || y == 0 || x == 31 || y == 31) {
                    EXPECT_FALSE(image.at(x, y) == warning) << "frame " << f << " at its edge";
                }
            }
        }
        EXPECT_GT(inked, 30) << "frame " << f;
        EXPECT_LT(covered, 32 * 32 * 6 / 10) << "frame " << f << " is a filled box";
        // The other level's frame of the piece has the same shape.
        const IndexedImage& twin = frames[std::size_t((f + 8) % 16)];
        ASSERT_EQ(differingShape(image, twin), 0) << "frame " << f;
    }
    for (int a = 0; a < datakit::kDurabilityIconKinds; ++a) {
        for (int b = a + 1; b < datakit::kDurabilityIconKinds; ++b) {
            EXPECT_GT(differingShape(frames[std::size_t(a)], frames[std::size_t(b)]), 40)
                << "pieces " << a << " and " << b;
        }
    }
}

}  // namespace
