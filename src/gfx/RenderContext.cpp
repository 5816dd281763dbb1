// The rendering context: palettes and colour-mix tables of the point path, text and points.
#include "gfx/RenderContext.h"

#include <GL/glew.h>

#include <algorithm>

#include "common/Errors.h"
#include "formats/ColourMix.h"
#include "formats/Palette.h"
#include "gfx/ArchiveReads.h"
#include "gfx/BoundTexture.h"
#include "gfx/ColorMixTable.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/DrawRecord.h"
#include "gfx/DrawnArea.h"
#include "gfx/Font.h"
#include "gfx/FrameRuns.h"
#include "gfx/ImageLoader.h"
#include "gfx/MarkupText.h"
#include "gfx/PictureLoaders.h"

namespace {

// Draws text and indexed frames with GL, the frames either as points or through sheets cached by
// content. A frame draw resolves all 256 indexes into colours_ through the selected mix tables and
// a palette, begins points_, walks the frame's runs into it and ends in drawBatch. Both members
// are scratch space that the next frame or picture call overwrites. The selected tables stay in
// force until another selection, so they must be chosen before the draw that depends on them.
[[noreturn]] void cannotCreate(const char* kind, const std::string& file) {
    char message[256];
    std::snprintf(message, sizeof message, "Failed to create %s file: %s.", kind, file.c_str());
    throw gfxerror::gfxError(message);
}

// Factors above 1 count as 1 here, as the product must fit a byte; brighteningOf supplies the
// rest. Channel 200 gives 100 at factor 0.5 and stays 200 at 1.5.
std::uint8_t scaled(std::uint8_t channel, float factor) {
    return static_cast<std::uint8_t>(channel * std::min(factor, 1.0f));
}

}  // namespace

// Both standard tables are loaded up front, so one that cannot be read raises here and not in the
// middle of a draw. The town palette may be null: setPaletteColor then does nothing.
RenderContext::RenderContext(Palette* townPalette) {
    resetColor();
    townPalette_ = townPalette;
    translate_ = false;
    font_ = std::make_unique<Font>(ImageLoader::instance());
    loadColorMix(kColorMixStone, false);
    loadGeneralPalette();
    loadColorMix(kColorMixDefault, false);
    useDefaultColorMix();
}

RenderContext::~RenderContext() = default;

void RenderContext::setFont(std::unique_ptr<TextPainter> font) {
    font_ = std::move(font);
}

void RenderContext::loadGeneralPalette() {
    generalPalette_ = requirePalette(kGeneralPaletteFile);
}

// If requirePalette raises, the assignment is not reached and the previous level palette stays.
void RenderContext::setPalette(const std::string& paletteFile) {
    levelPalette_ = requirePalette(paletteFile);
}

void RenderContext::loadColorMix(int id, bool keep255) {
    // The first load of an id settles its contents: a later call with another keep255 returns here
    // and changes nothing.
    if (cache_.count(id)) return;
    const char* file = colorMixFileName(id);
    if (!file) cannotCreate("color mix", std::to_string(id));
    std::unique_ptr<DataBuffer> table = gfxfiles::readColourMix(file);
    if (!table) cannotCreate("color mix", file);
    if (!keep255) colourmix::zeroEntries255(table->data(), table->size());
    cache_[id] = std::move(table);
}

// The result points into a buffer owned by cache_. Nothing here erases or replaces an entry, which
// is what keeps mixA_ and mixB_ valid after other tables are loaded.
const std::uint8_t* RenderContext::cachedMix(int id) {
    loadColorMix(id, false);
    return cache_[id]->data();
}

void RenderContext::selectMixA(int id) {
    mixA_ = cachedMix(id);
}

void RenderContext::selectMixB(int id) {
    mixB_ = cachedMix(id);
}

// With one table in both places, a CL2 index passes through it twice, as mix[mix[i]]; CEL draws
// use only the first place.
void RenderContext::useDefaultColorMix() {
    mixA_ = mixB_ = cachedMix(kColorMixDefault);
}

void RenderContext::useStoneColorMix() {
    mixA_ = mixB_ = cachedMix(kColorMixStone);
}

void RenderContext::setPaletteColor(int n) {
    // A number out of range leaves the current GL colour as it was.
    if (n < 0 || n > 255 || !townPalette_) return;
    const std::uint8_t index = static_cast<std::uint8_t>(n);
    const std::uint8_t m = translate_ ? townPalette_->mixedIndex(index) : index;
    const Rgb c = townPalette_->entry(m);
    glColor4ub(c.r, c.g, c.b, 255);
}

// The level palette is still null here if setPalette has not run.
void RenderContext::cyclePalette() {
    cycle_.catchUp(levelPalette_.get(), generalPalette_.get());
}

void RenderContext::drawText(TextColor colour, int x, int y, const std::string& text,
                             bool centred) {
    int variant = colour;
    if (colour == 1 || (colour >= 5 && colour <= 8)) {
        applyColor(textColorValue(colour));
        variant = 0;
    }
    if (font_) font_->drawText(text, x, y, variant, 0, centred);
    // Undoes the tint, so that it does not colour whatever is drawn next.
    resetColor();
}

// Sets no tint and resets none: the glyphs take the GL colour current at the call.
void RenderContext::drawTextPlain(int x, int y, const std::string& text) {
    if (font_) font_->drawText(text, x, y, 0, 1, true);
}

void RenderContext::drawMarkupText(const std::string& text, int x, int y, TextColor baseColour,
                                   bool centred) {
    // Centring happens once, for the whole line: a width of 80 centred on 100 starts at 60. The
    // runs then carry their own x and are drawn uncentred.
    if (centred) x -= Font::markupTextWidth(text, 0) / 2;
    if (text.empty()) return;
    const auto runs = splitMarkupText(
        text, x, baseColour, [](const std::string& run) { return Font::textWidth(run, 0); });
    for (const MarkupRun& run : runs) drawText(run.colour, run.x, y, run.text, false);
}

// Sends the collected points, or only reports their area and content while drawnarea is
// rehearsing. Callers come here with an empty batch too, for the state reset at the end.
void RenderContext::drawBatch(float pointSize, const Color* brightening) {
    const int count = points_.count();
    if (count > 0) {
        glDisable(GL_TEXTURE_2D);
        boundtexture::forget();
        if (brightening) {
            // The colour sum adds the same amount to every point, after the point's own colour: a
            // red factor of 1.5 adds 0.5 to red.
            glEnable(GL_COLOR_SUM);
            glSecondaryColor3f(brightening->red, brightening->green, brightening->blue);
        }
        bool send = true;
        if (drawnarea::recording() || drawnarea::rehearsing()) {
            const std::int32_t* v = points_.vertices();
            // Reading the first point is sound because count is above 0 here.
            std::int32_t minX = v[0], maxX = v[0], minY = v[1], maxY = v[1];
            for (int i = 1; i < count; ++i) {
                minX = std::min(minX, v[2 * i]);
                maxX = std::max(maxX, v[2 * i]);
                minY = std::min(minY, v[2 * i + 1]);
                maxY = std::max(maxY, v[2 * i + 1]);
            }
            // A point is centred half a pixel in and reaches half its size around that.
            const float x0 = static_cast<float>(minX), y0 = static_cast<float>(minY);
            // Vertices name a pixel's top left corner, so the far edge lies one further.
            const float x1 = static_cast<float>(maxX) + 1.0f, y1 = static_cast<float>(maxY) + 1.0f;
            // A point of size 3 overhangs its pixel by 1 on each side; the margin of 2.5 covers
            // that with room to spare.
            const float margin = pointSize * 0.5f + 1.0f;
            if (drawnarea::rehearsing()) {
                glPointSize(pointSize);
                DrawKey key;
                // The key takes the positions and colours themselves, so a moved or recoloured
                // point changes it.
                key.add(v, static_cast<std::size_t>(count) * 2 * sizeof *v);
                key.add(points_.colours(), static_cast<std::size_t>(count) * 4);
                drawnarea::rehearse(x0, y0, x1, y1, key, margin);
                send = false;
            } else {
                send = drawnarea::add(x0, y0, x1, y1, margin);
            }
        }
        if (send) {
            glPointSize(pointSize);
            glPushMatrix();
            glTranslatef(0.5f, 0.5f, 0.0f);  // pixel centres
            glEnableClientState(GL_VERTEX_ARRAY);
            glEnableClientState(GL_COLOR_ARRAY);
            // GL gets pointers into the arrays of points_ and reads them during glDrawArrays, so
            // the next begin may reuse them.
            glVertexPointer(2, GL_INT, 0, points_.vertices());
            glColorPointer(4, GL_UNSIGNED_BYTE, 0, points_.colours());
            glDrawArrays(GL_POINTS, 0, count);
            glDisableClientState(GL_COLOR_ARRAY);
            glDisableClientState(GL_VERTEX_ARRAY);
            glPopMatrix();
        }
        if (brightening) {
            glSecondaryColor3f(0.0f, 0.0f, 0.0f);
            glDisable(GL_COLOR_SUM);
        }
    }
    // Reached for an empty batch as well, so every point draw leaves the same colour and point
    // size behind.
    glColor4f(1.0f, 1.0f, 1.0f, 0.0f);
    glPointSize(1.0f);
}

namespace {

// Guards the walk: start and end are offsets from data, and a width or height below 1 would make
// the unsigned pixel count meaningless.
bool frameUsable(const FrameInfo& frame) {
    return frame.data && frame.end > frame.start && frame.width > 0 && frame.height > 0;
}

// The sink receives the decoded runs through its transparent, literal and fill operations, in
// stored order.
template <class Sink>
void walkFrame(frameruns::Coding coding, const FrameInfo& frame, Sink& sink) {
    frameruns::walk(coding, frame.data + frame.start, frame.data + frame.end,
                    static_cast<std::uint32_t>(frame.width) * frame.height, sink);
}

// The colour of every index through a palette and up to two tables, scaled by the factors.
void fillColours(RgbaTable& colours, const Palette& palette, const std::uint8_t* mixA,
                 const std::uint8_t* mixB, float red, float green, float blue, float alpha) {
    // One alpha serves the whole table, cut down to a whole number: 0.5 gives 127.
    const std::uint8_t a = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    // Every baked sprite's draw fills a table: the palette is read in place, not an entry
    // at a call.
    const std::uint8_t* entries = palette.data();
    const std::uint8_t* own = palette.colourMix();
    for (int i = 0; i < 256; ++i) {
        // The order of the lookups matters. If mixA turns 40 into 12, mixB 12 into 90 and the
        // palette's own table 90 into 3, index 40 takes the colour at byte 9. A null table is
        // passed over.
        std::uint8_t j = mixA ? mixA[i] : static_cast<std::uint8_t>(i);
        if (mixB) j = mixB[j];
        if (own) j = own[j];
        const std::uint8_t* e = entries + 3 * j;
        colours[i] = {scaled(e[0], red), scaled(e[1], green), scaled(e[2], blue), a};
    }
}

void fillConstant(RgbaTable& colours, const Color& c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f);
    };
    colours.fill({byte(c.red), byte(c.green), byte(c.blue), byte(c.alpha)});
}

// Indexes the first table maps to 0 are not outlined.
std::array<bool, 256> unmapped(const std::uint8_t* mixA) {
    // Without a first table nothing is skipped. Entries that loadColorMix changed from 255 to 0
    // count as unmapped too.
    std::array<bool, 256> skip{};
    for (int i = 0; i < 256; ++i) skip[i] = mixA && mixA[i] == 0;
    return skip;
}

// The part scaled cannot express: 1.5 gives 0.5, while 0.8 gives 0.
Color brighteningOf(float red, float green, float blue) {
    auto excess = [](float f) { return f > 1.0f ? f - 1.0f : 0.0f; };
    return Color{excess(red), excess(green), excess(blue), 0.0f};
}

}  // namespace

void RenderContext::drawCl2Points(const FrameInfo& frame, int x, int y, int clipX, int clipY,
                                  float red, float green, float blue, float alpha) {
    if (frameUsable(frame) && generalPalette_) {
        fillColours(colours_, *generalPalette_, mixA_, mixB_, red, green, blue, alpha);
        // The window keeps the frame's size and is shifted. For width 64, clipX 10 spans columns
        // 10 to 73 and cuts the left ten; clipX -10 spans -10 to 53 and cuts the right ten.
        points_.begin(x, y, frame.width, frame.height, clipX, clipY, clipX + frame.width,
                      clipY + frame.height, colours_, kFramePointCap);
        walkFrame(frameruns::Coding::Cl2, frame, points_);
    } else {
        // Empties the batch; otherwise drawBatch would send the previous frame's points again.
        points_.begin(x, y, 0, 0, 0, 0, 0, 0, colours_, 0);
    }
    const bool brighter = red > 1.0f || green > 1.0f || blue > 1.0f;
    const Color extra = brighteningOf(red, green, blue);
    drawBatch(1.0f, brighter ? &extra : nullptr);
}

// The colours are part of the cache key, so another palette, table selection or factor below 1
// leads to another sheet. The excess over 1 is not baked in. frameSheets_ owns the sheet and may
// evict it when a later frame is baked, so the pointer should not be kept.
PointFrameSheets::Baked RenderContext::cl2FrameSheet(const FrameInfo& frame, float red, float green,
                                                     float blue, float alpha) {
    if (!frameUsable(frame) || !generalPalette_) return {};
    fillColours(colours_, *generalPalette_, mixA_, mixB_, red, green, blue, alpha);
    return frameSheets_.sheetOf(frameruns::Coding::Cl2, frame, colours_);
}

PointFrameSheets::Baked RenderContext::celFrameSheet(const FrameInfo& frame, float red, float green,
                                                     float blue, float alpha,
                                                     bool useLevelPalette) {
    const Palette* palette = useLevelPalette ? levelPalette_.get() : generalPalette_.get();
    if (!frameUsable(frame) || !palette) return {};
    // No second table for CEL frames, matching drawCelPoints, so that sheet and points show the
    // same colours.
    fillColours(colours_, *palette, mixA_, nullptr, red, green, blue, alpha);
    return frameSheets_.sheetOf(frameruns::Coding::Cel, frame, colours_);
}

// Needs no palette, since every kept pixel gets one colour. The points are three pixels wide and
// reach one pixel beyond the shape, which leaves a rim once the frame is drawn on top.
void RenderContext::drawCl2Outline(const FrameInfo& frame, int x, int y, int clipX, int clipY) {
    const std::array<bool, 256> skip = unmapped(mixA_);
    if (frameUsable(frame)) {
        fillConstant(colours_, colorRedVeil);
        points_.begin(x, y, frame.width, frame.height, clipX, clipY, clipX + frame.width,
                      clipY + frame.height, colours_, kFramePointCap);
        // Has to come after begin, which clears it. The set is a local: the batch keeps its
        // address, and the next begin drops it before another pixel is put.
        points_.setSkip(&skip);
        walkFrame(frameruns::Coding::Cl2, frame, points_);
    } else {
        points_.begin(x, y, 0, 0, 0, 0, 0, 0, colours_, 0);
    }
    drawBatch(3.0f, nullptr);
}

void RenderContext::drawCelPoints(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                                  float red, float green, float blue, float alpha,
                                  bool useLevelPalette) {
    // The level palette is null until setPalette succeeds; the draw then ends with an empty batch.
    const Palette* palette = useLevelPalette ? levelPalette_.get() : generalPalette_.get();
    if (frameUsable(frame) && palette) {
        fillColours(colours_, *palette, mixA_, nullptr, red, green, blue, alpha);
        points_.begin(x, y, frame.width, frame.height, clip.x, clip.y, clip.x + clip.w,
                      clip.y + clip.h, colours_, kFramePointCap);
        walkFrame(frameruns::Coding::Cel, frame, points_);
    } else {
        points_.begin(x, y, 0, 0, 0, 0, 0, 0, colours_, 0);
    }
    const bool brighter = red > 1.0f || green > 1.0f || blue > 1.0f;
    const Color extra = brighteningOf(red, green, blue);
    drawBatch(1.0f, brighter ? &extra : nullptr);
}

void RenderContext::drawCelOutline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                                   const Color& colour, bool skipFirstColumn, bool skipLastColumn) {
    const std::array<bool, 256> skip = unmapped(mixA_);
    if (frameUsable(frame)) {
        fillConstant(colours_, colour);
        // A wide point in an edge column would reach one pixel past the clip. With clip.x 0, width
        // 64 and both flags set, columns 1 to 62 remain.
        const int left = clip.x + (skipFirstColumn ? 1 : 0);
        const int right = clip.x + clip.w - (skipLastColumn ? 1 : 0);
        points_.begin(x, y, frame.width, frame.height, left, clip.y, right, clip.y + clip.h,
                      colours_, kFramePointCap);
        points_.setSkip(&skip);
        walkFrame(frameruns::Coding::Cel, frame, points_);
    } else {
        points_.begin(x, y, 0, 0, 0, 0, 0, 0, colours_, 0);
    }
    drawBatch(3.0f, nullptr);
}

void RenderContext::drawIndexedPixels(const std::uint8_t* palette, const std::uint8_t* pixels,
                                      int width, int height, int x, int y) {
    if (palette && pixels && width > 0 && height > 0) {
        for (int i = 0; i < 256; ++i) {
            // The picture's own palette is used directly: no mix table applies, and every pixel is
            // opaque.
            colours_[i] = {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], 255};
        }
        // The clip is the whole picture, so only the cap limits it: at width 320 the top 160 rows
        // fill it, and addTopDown stops there.
        points_.begin(x, y, width, height, 0, 0, width, height, colours_, kPicturePointCap);
        points_.addTopDown(pixels, width, height);
    } else {
        points_.begin(x, y, 0, 0, 0, 0, 0, 0, colours_, 0);
    }
    drawBatch(1.0f, nullptr);
}
