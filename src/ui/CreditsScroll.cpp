// Laying out the credits and choosing which lines show, whole or cut, as they scroll.
#include "ui/CreditsScroll.h"

#include <algorithm>

#include "gfx/Font.h"
#include "gfx/FontTables.h"

void CreditsScroll::layOut(std::int32_t originX, std::int32_t originY, const std::string& text) {
    boxX_ = kBoxX + originX;
    boxY_ = kBoxY + originY;
    boxWidth_ = kBoxWidth;
    boxHeight_ = kBoxHeight;
    centreX_ = kCentreX + originX;
    centreY_ = kCentreY + originY;
    // Line views hold pointers into lines_, so views taken before a new layout must not be used
    // after it.
    Font::wrapTextUpper(lines_, text, fonts::kSmall, kWrapWidth, ' ', false);
    // Just under the box of a 600-row canvas, whatever the origin.
    scrollPosition_ = static_cast<float>(boxHeight_ + 60);
    speed_ = kSpeed;
    state_ = kScrolling;
}

// At 0.018 pixels per millisecond a 16 ms frame moves the roll 0.288 pixels; the float position
// keeps such fractions, which an integer would lose.
void CreditsScroll::advance(std::int32_t milliseconds) {
    if (state_ != kScrolling) return;
    scrollPosition_ -= speed_ * static_cast<float>(milliseconds);
}

std::vector<CreditsLineView> CreditsScroll::visibleLines() const {
    std::vector<CreditsLineView> shown;
    const std::int32_t top = boxY_;
    const std::int32_t bottom = boxY_ + boxHeight_;
    const std::int32_t first = static_cast<std::int32_t>(scrollPosition_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::int32_t y = first + kLineHeight * static_cast<std::int32_t>(i);
        if (y > bottom) break;  // every later line is lower still
        CreditsLineView view{&lines_[i], centreX_, y, 0, 0};
        // For a box from 60 to 460, lines with y from 88 to 410 show whole.
        if (top + 27 < y && y < bottom - 49) {
            shown.push_back(view);
        } else if (top + 14 < y && y < top + 28) {
            // In the same box this covers y 75 to 87: at 80 the cut is 86 - 80 = 6 rows, and at 87
            // the max holds it at 0.
            view.cutTop = std::max(0, top + 26 - y);
            shown.push_back(view);
        } else if (bottom - 50 < y && y < bottom - 36) {
            // Here y runs from 411 to 423: at 420 the cut is 420 - 412 = 8 rows, and at 411 it is
            // held at 0.
            view.cutBottom = std::max(0, y - bottom + 48);
            shown.push_back(view);
        }
    }
    return shown;
}
