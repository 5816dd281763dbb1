// A sprite canvas that records every call, an entity whose drawing state a test sets, and
// point frames that only answer their size, for the sprite drawing tests.
#pragma once
#include <string>
#include <vector>

#include "render/SpriteCanvas.h"
#include "world/Entity.h"

namespace rendertest {

// One flat record serves all kinds of call. Fields that a kind does not use keep their defaults,
// so a test should read only those that its kind fills in.
struct CanvasCall {
    std::string what;  // "sheet", "cl2", "cl2outline", "cel", "celoutline", "image", "box",
                       // "palettebox", "line", "text", "markup"
    const void* source = nullptr;
    // Only "sheet" calls carry a real frame number; the others record 0.
    int frame = 0;
    int x = 0, y = 0;
    PixelRect part;
    Rgba colour{0, 0, 0, 0};
    // The outline and cel calls have a single mix and put it in mixA; mixB is filled by "cl2"
    // alone.
    int mixA = 0, mixB = 0;
    bool flag = false;  // brighten, level palette, centred
    bool skipFirst = false, skipLast = false;
    // Also holds the colour number of "text" and "markup" calls; -1 means the call had none.
    int paletteColour = -1;
    std::string text;
};

// Each override turns its arguments into a CanvasCall and appends it to one shared list, so the
// order between different kinds of call can be tested too. Nothing is drawn or decoded.
class RecordingCanvas : public SpriteCanvas {
  public:
    std::vector<CanvasCall> calls;

    // Fills in what most calls share; the overrides then set their own extras on the returned
    // record before storing it.
    static CanvasCall call(const char* what, const void* source, int frame, int x, int y,
                           const PixelRect& part = {}, const Rgba& colour = {0, 0, 0, 0}) {
        CanvasCall c;
        c.what = what;
        c.source = source;
        c.frame = frame;
        c.x = x;
        c.y = y;
        c.part = part;
        c.colour = colour;
        return c;
    }

    // Picks copies in call order. The name must match in full, so "cl2" does not bring back
    // "cl2outline" calls.
    std::vector<CanvasCall> of(const std::string& what) const {
        std::vector<CanvasCall> out;
        for (const CanvasCall& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }

    void drawSheetPart(ImageSheet& sheet, int frame, int x, int y, const PixelRect& part,
                       const Rgba& tint, bool brighten) override {
        CanvasCall c = call("sheet", &sheet, frame, x, y, part, tint);
        c.flag = brighten;
        calls.push_back(c);
    }
    void drawCl2Points(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                       const Rgba& factors, int mixA, int mixB) override {
        // A FrameInfo has no frame number to pass on here, so the data pointer is what identifies
        // the source and the frame is recorded as 0.
        CanvasCall c = call("cl2", frame.data, 0, x, y, clip, factors);
        c.mixA = mixA;
        c.mixB = mixB;
        calls.push_back(c);
    }
    void drawCl2Outline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                        int mixA) override {
        CanvasCall c = call("cl2outline", frame.data, 0, x, y, clip);
        c.mixA = mixA;
        calls.push_back(c);
    }
    void drawCelPoints(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                       const Rgba& factors, int mix, bool levelPalette) override {
        CanvasCall c = call("cel", frame.data, 0, x, y, clip, factors);
        c.mixA = mix;
        c.flag = levelPalette;
        calls.push_back(c);
    }
    void drawCelOutline(const FrameInfo& frame, int x, int y, const PixelRect& clip,
                        const Rgba& colour, int mix, bool skipFirst, bool skipLast) override {
        CanvasCall c = call("celoutline", frame.data, 0, x, y, clip, colour);
        c.mixA = mix;
        c.skipFirst = skipFirst;
        c.skipLast = skipLast;
        calls.push_back(c);
    }
    void drawImagePart(Image& image, int x, int y, const PixelRect& part,
                       const Rgba& tint) override {
        calls.push_back(call("image", &image, 0, x, y, part, tint));
    }
    void fillBox(int x, int y, int w, int h, const Rgba& colour) override {
        // A box has no source part, so its size travels in the last two values of the rectangle: a
        // 30 by 10 box is recorded as {0, 0, 30, 10}.
        calls.push_back(call("box", nullptr, 0, x, y, PixelRect{0, 0, w, h}, colour));
    }
    void fillBoxPaletteColour(int x, int y, int w, int h, int paletteColour) override {
        CanvasCall c = call("palettebox", nullptr, 0, x, y, PixelRect{0, 0, w, h});
        c.paletteColour = paletteColour;
        calls.push_back(c);
    }
    void drawLine(float x0, float y0, float x1, float y1, float width,
                  const Rgba& colour) override {
        // Only the start point is kept, cut to whole numbers (12.9 becomes 12); the end point and
        // the width are not recorded.
        CanvasCall c = call("line", nullptr, 0, static_cast<int>(x0), static_cast<int>(y0));
        c.colour = colour;
        calls.push_back(c);
    }
    void drawText(const std::string& text, int x, int y, int colour, bool centred) override {
        CanvasCall c = call("text", nullptr, 0, x, y);
        // The colour here is a number and not an Rgba, so it goes into paletteColour and leaves
        // colour at its default.
        c.paletteColour = colour;
        c.flag = centred;
        c.text = text;
        calls.push_back(c);
    }
    void drawMarkupText(const std::string& text, int x, int y, int colour, bool centred) override {
        CanvasCall c = call("markup", nullptr, 0, x, y);
        c.paletteColour = colour;
        c.flag = centred;
        c.text = text;
        calls.push_back(c);
    }
};

// Point frames of one size: every frame answers with the same bytes (the recording canvas never
// decodes them).
class SizedFrames : public ImageData {
  public:
    SizedFrames(int width, int height, int frames) : frames_(frames) {
        // These are inherited members, which an initialiser list cannot name, so they are set in
        // the body. They are cut to 16 bits, while frames_ keeps the full count for the range
        // check.
        frameWidth_ = static_cast<std::uint16_t>(width);
        frameHeight_ = static_cast<std::uint16_t>(height);
        frameCount_ = static_cast<std::uint16_t>(frames);
    }
    bool frameInfo(std::uint32_t frame, FrameInfo& out, bool) const override {
        // With 3 frames, 0 to 2 are answered and 3 is refused, leaving out untouched.
        if (frame >= static_cast<std::uint32_t>(frames_)) return false;
        // Points into this object, which must outlive any use of the frame. All frames share the
        // address, so a recorded source tells which SizedFrames was drawn but not which frame of
        // it.
        out.data = bytes_;
        out.start = 0;
        out.end = 1;
        out.width = frameWidth_;
        out.height = frameHeight_;
        return true;
    }

  private:
    int frames_;
    std::uint8_t bytes_[1] = {0};
};

// Each override hands back a public field, so a test sets the fields and then lets the drawing
// code ask. The sheet and image pointers are not owned and must stay valid while the sprite is
// drawn.
class FakeSprite : public Entity {
  public:
    std::int32_t x = 0, y = 0, frame = 0, layer = 3, kind = kSheetFrame;
    // Both start as the plain mix, so a sprite is uncoloured until a test says otherwise.
    std::int32_t mix = kPlainColourMix, variant = kPlainColourMix;
    TilePoint location;
    ImageSheet* sheet = nullptr;
    ImageData* image = nullptr;
    ImageData* second = nullptr;
    std::vector<std::string> lines;
    std::int32_t labelKindValue = 0;

    std::int32_t screenX() const override { return x; }
    std::int32_t screenY() const override { return y; }
    std::int32_t currentFrame() const override { return frame; }
    std::int32_t drawLayer() const override { return layer; }
    TilePoint cell() const override { return location; }
    ImageSheet* texture() const override { return sheet; }
    ImageData* frameImage() const override { return image; }
    // Part 1 is the second image; any other number gives the same image as frameImage().
    ImageData* partImage(std::int32_t part) const override { return part == 1 ? second : image; }
    std::int32_t textureKind() const override { return kind; }
    std::int32_t colourMixId() const override { return mix; }
    std::int32_t colourVariantId() const override { return variant; }
    // Follows the lines vector, which keeps the count and the valid line numbers in step.
    std::int32_t labelLineCount() const override { return static_cast<std::int32_t>(lines.size()); }
    void labelLine(std::int32_t line, std::string& out) const override {
        // Appends to out instead of replacing its text. The line must be from 0 to
        // labelLineCount() - 1, as the index is not checked.
        out += lines[static_cast<std::size_t>(line)];
    }
    std::int32_t labelKind() const override { return labelKindValue; }
};

}  // namespace rendertest
