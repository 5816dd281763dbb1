// A font that records every line asked of it with the clip set for it, for the tests that
// look at what the screens and panels write.
#pragma once
#include <string>
#include <vector>

#include "gfx/RenderContext.h"

namespace testsupport {

// Records every line asked of the fonts with the clip set for it; the clip holds for one line.
class RecordingFont : public TextPainter {
  public:
    struct Call {
        std::string text;
        int x, y, variant, font;
        bool centred;
        int cutTop, cutBottom;
    };
    void drawText(const std::string& text, int x, int y, int variant, int font,
                  bool centred) override {
        calls.push_back({text, x, y, variant, font, centred, top_, bottom_});
        top_ = bottom_ = 0;
    }
    void setVerticalClip(int, int top, int bottom) override {
        top_ = top;
        bottom_ = bottom;
    }
    const Call* find(const std::string& text) const {
        for (const Call& c : calls) {
            if (c.text == text) return &c;
        }
        return nullptr;
    }
    std::vector<Call> calls;

  private:
    int top_ = 0;
    int bottom_ = 0;
};

}  // namespace testsupport
