// The readability measure every text colour check of the kit leans on, held to the values the
// accessibility guidelines' formula gives for known colours.
#include <gtest/gtest.h>

#include "mkdata/TextContrast.h"

namespace {

using ContrastRgb = std::array<std::uint8_t, 3>;

TEST(TextContrastTest, KnownColoursMeasureAsTheGuidelinesSay) {
    struct Case {
        ContrastRgb a, b;
        double ratio;
    } const cases[] = {
        {{255, 255, 255}, {0, 0, 0}, 21.0},          // the most there is
        {{128, 128, 128}, {0, 0, 0}, 5.3172},        // mid grey on black
        {{128, 128, 128}, {255, 255, 255}, 3.9494},  // and on white
        {{119, 119, 119}, {255, 255, 255}, 4.4781},  // the grey just too light for body text
        {{118, 118, 118}, {255, 255, 255}, 4.5422},  // and the one just dark enough
        {{255, 0, 0}, {0, 0, 0}, 5.2520},            // each channel weighs its own
        {{0, 255, 0}, {0, 0, 0}, 15.3040},          {{0, 0, 255}, {0, 0, 0}, 2.4440},
        {{10, 10, 10}, {0, 0, 0}, 1.0607},  // dark channels are linear
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.a[0]) << "," << int(c.a[1]) << "," << int(c.a[2]) << " on "
                     << int(c.b[0]) << "," << int(c.b[1]) << "," << int(c.b[2]));
        EXPECT_NEAR(datakit::contrastRatio(c.a, c.b), c.ratio, 5e-5);
        EXPECT_NEAR(datakit::contrastRatio(c.b, c.a), c.ratio, 5e-5) << "either way round";
    }
    for (const ContrastRgb& same : {ContrastRgb{0, 0, 0}, ContrastRgb{128, 64, 200}, ContrastRgb{255, 255, 255}}) {
        EXPECT_DOUBLE_EQ(datakit::contrastRatio(same, same), 1.0);
    }
    EXPECT_DOUBLE_EQ(datakit::relativeLuminance({0, 0, 0}), 0.0);
    EXPECT_NEAR(datakit::relativeLuminance({255, 255, 255}), 1.0, 1e-12);
    EXPECT_NEAR(datakit::relativeLuminance({128, 128, 128}), 0.215861, 1e-6);
    EXPECT_DOUBLE_EQ(datakit::kReadableContrast, 4.5);
}

}  // namespace
