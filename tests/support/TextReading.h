// How well a line of text reads in a picture of the window: the box it stands on is the colour
// most points of its rectangle show; the game writes light letters on dark boxes, so their body
// is the colour most of the points clearly lighter than the box show (their black shadow, the
// darker things a shade covers and the blend of the letters' edges, which the count of each
// colour puts behind the body's, stay out). The contrast of the two is what a reader sees.
#pragma once
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "mkdata/KitInterface.h"
#include "mkdata/TextContrast.h"
#include "ui/Rect.h"

namespace testsupport {

struct TextReading {
    datakit::Rgb box{};
    datakit::Rgb body{};
    int letterPoints = 0;
    double contrast = 0;
    // "" when the text reads at 4.5:1 and more; else what was seen.
    std::string fault(const std::string& what) const {
        if (letterPoints < kFewestLetterPoints) return what + ": no letters";
        if (contrast >= datakit::kReadableContrast) return "";
        return what + ": letters " + describe(body) + " on " + describe(box) + " read at " +
               std::to_string(contrast) + ":1";
    }
    static constexpr int kFewestLetterPoints = 12;

    static std::string describe(const datakit::Rgb& c) {
        return "(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + "," +
               std::to_string(c[2]) + ")";
    }
};

// The reading of the text in canvas rectangle r, each canvas point read by at (x, y).
inline TextReading readText(const std::function<datakit::Rgb(int, int)>& at, const Rect& r) {
    auto near = [](const datakit::Rgb& a, const datakit::Rgb& b, int limit) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a[c]) - int(b[c])) > limit) return false;
        return true;
    };
    std::map<datakit::Rgb, int> counts;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) ++counts[at(x, y)];
    TextReading reading;
    int most = 0;
    for (const auto& [colour, n] : counts)
        if (n > most) most = n, reading.box = colour;
    const double boxLight = datakit::relativeLuminance(reading.box);
    most = 0;
    for (const auto& [colour, n] : counts) {
        if (near(colour, reading.box, 24)) continue;
        if (datakit::relativeLuminance(colour) < 1.5 * boxLight + 0.025) continue;
        reading.letterPoints += n;
        if (n > most) most = n, reading.body = colour;
    }
    reading.contrast = datakit::contrastRatio(reading.body, reading.box);
    return reading;
}

}  // namespace testsupport
