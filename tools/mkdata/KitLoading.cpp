/*
 * Gives every loading picture a 640 by 480 CEL frame and a palette of its own, and adds both to
 * the kit. The colours come from the picture's number alone: its fill hue moves 30 degrees per
 * picture and the bar takes the opposite hue. They are written over three entries of a distinct
 * palette, while the image uses just the fill and grid entries.
 */
#include "KitLoading.h"

#include <cmath>
#include <string>

#include "encoders/CelEncoder.h"
#include "encoders/IndexedImage.h"
#include "encoders/PaletteFiles.h"
#include "render/LoadingPictures.h"

namespace datakit {
namespace {

constexpr std::uint8_t kFillIndex = 200;
constexpr std::uint8_t kGridIndex = 201;
constexpr std::uint8_t kBarIndex = 16;  // the entry the loading screen takes its bar colour from
constexpr int kLoadingGridStep = 32;

// Fully saturated hues: the palette reader's saturation boost leaves them as they are.
std::array<std::uint8_t, 3> pureHue(double hue, double value) {
    hue = std::fmod(hue, 360.0);
    // The middle channel rises and falls between the six pure hues: hue 30 gives x = 0.5, so at
    // full value the colour is 255, 128, 0.
    const double x = 1.0 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0)) {
        case 0:
            r = 1;
            g = x;
            break;
        case 1:
            r = x;
            g = 1;
            break;
        case 2:
            g = 1;
            b = x;
            break;
        case 3:
            g = x;
            b = 1;
            break;
        case 4:
            r = x;
            b = 1;
            break;
        default:
            r = 1;
            b = x;
            break;
    }
    auto channel = [value](double c) {
        return static_cast<std::uint8_t>(std::lround(c * value * 255.0));
    };
    return {channel(r), channel(g), channel(b)};
}

}  // namespace

// Hues come round again after 12 steps, so pictures 0 and 12 would look alike.
std::array<std::uint8_t, 3> loadingPictureColour(int n) {
    return pureHue(30.0 * n, 1.0);
}

std::array<std::uint8_t, 3> loadingBarColour(int n) {
    return pureHue(30.0 * n + 180.0, 1.0);
}

void addLoadingPictures(DataKit& kit) {
    for (int n = 0; n < loadingpictures::kCount; ++n) {
        const LoadingPicture& p = loadingpictures::picture(n);
        encoders::PaletteBytes palette = encoders::distinctPalette();
        const auto fill = loadingPictureColour(n);
        const auto bar = loadingBarColour(n);
        for (int c = 0; c < 3; ++c) {
            palette[3 * kFillIndex + c] = fill[c];
            palette[3 * kGridIndex + c] = static_cast<std::uint8_t>(fill[c] / 2);
            palette[3 * kBarIndex + c] = bar[c];
        }
        encoders::IndexedImage image(640, 480, kFillIndex);
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (x % kLoadingGridStep == 0 || y % kLoadingGridStep == 0) image.set(x, y, kGridIndex);
            }
        }
        const std::string name = p.picture;
        // rfind from position 0 tests the prefix only. The picture's archive follows its name,
        // while its palette goes to the base archive either way.
        const KitArchive archive =
            name.rfind("Nlevels", 0) == 0 ? KitArchive::Data : KitArchive::Base;
        kit.add(archive, name, encoders::encodeCel({image}, encoders::CelFrameHeader::None));
        kit.add(KitArchive::Base, p.palette, encoders::encodePal(palette));
    }
}

}  // namespace datakit
