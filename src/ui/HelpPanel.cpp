// The help popup's box, scrolling and drawing.
#include "ui/HelpPanel.h"

#include "common/KeyCodes.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "ui/HelpText.h"
#include "ui/MenuInput.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PopupBox.h"

namespace {

// Runs the help popup: a window of text lines that the player scrolls and closes. box() derives
// the stored rectangle from the centre and the box picture, and both drawing and hit tests take
// their rectangles from it through popupbox, so a change of size moves the two together. The wheel
// and the arrow keys change nothing but firstLine_, kept between 0 and kLastFirstLine, and
// render() reads it afresh on each call.
constexpr std::int32_t kHelpLineHeight = 13;

}  // namespace

HelpPanel::HelpPanel(std::int32_t x, std::int32_t y)
    : Panel(kNoPanel, x, y),
      centreX_(popupbox::startCentreX()),
      centreY_(popupbox::startCentreY()) {
    playInterfaceSound(66);
}

// The help opens for a new hero before the HUD's first frame has loaded the interface
// pictures: the box takes the picture's size from the moment there is one, so it stands
// centred from its first frame.
Rect HelpPanel::box() const {
    const Image* picture = pictureOf(popupbox::kBoxPicture);
    const std::int32_t width = picture ? picture->width() : popupbox::kFallbackWidth;
    const std::int32_t height = picture ? picture->height() : popupbox::kFallbackHeight;
    // Measured from the centre, so the box grows evenly on both sides when the picture replaces
    // the fallback size: a width of 300 around centre 320 starts at 170.
    return Rect{centreX_ - width / 2, centreY_ - height / 2, width, height};
}

Rect HelpPanel::drawnBox() const {
    return popupbox::drawn(box());
}

Rect HelpPanel::drawnCloseSquare() const {
    return popupbox::drawnCloseSquare(box());
}

void HelpPanel::close() {
    if (PanelManager* panels = manager()) panels->closePopup(this);
}

// The close square is tested first, because a hit on it must close the popup rather than count as
// a plain click on the box. No member is touched after close().
bool HelpPanel::onMouseDown(const MouseEvent& event) {
    if (popupbox::hits(drawnCloseSquare(), event, originX())) {
        playInterfaceSound(65);
        close();
        return true;
    }
    return popupbox::hits(drawnBox(), event, originX());
}

bool HelpPanel::onMouseMove(const MouseEvent& event) {
    // 0 means the pointer is over the close square, -1 that it is not; closeHovered() and render()
    // both test for 0.
    closeHovered_ = popupbox::hits(drawnCloseSquare(), event, originX()) ? 0 : -1;
    return popupbox::hits(drawnBox(), event, originX());
}

bool HelpPanel::onMouseWheel(const MouseEvent& event) {
    if (event.button == kWheelUpButton) {
        // At either end the turn moves nothing but is still reported as handled.
        if (firstLine_ > 0) --firstLine_;
        return true;
    }
    if (event.button == kWheelDownButton) {
        if (firstLine_ < kLastFirstLine) ++firstLine_;
        return true;
    }
    return false;
}

bool HelpPanel::onKeyDown(const KeyEvent& event) {
    switch (event.key) {
        case keycode::Escape:
            close();
            return true;
        case keycode::Up:
            if (firstLine_ > 0) --firstLine_;
            return true;
        case keycode::Down:
            if (firstLine_ < kLastFirstLine) ++firstLine_;
            return true;
        default:
            return false;
    }
}

void HelpPanel::render(RenderContext* context) {
    const Rect box = drawnBox();
    drawShade(box.x, box.y, box.width, box.height);
    if (Image* picture = pictureOf(popupbox::kBoxPicture)) {
        picture->draw(box.x, box.y, false);
        // The header's lower edge.
        picture->drawRegion(0, box.x + 2, box.y + 64, 2, 0, box.width - 4, 2, false);
    }
    if (!context) return;
    for (std::int32_t k = 0; k < kShownLines; ++k) {
        // firstLine_ is at most 77 and k at most 14, so n ends at 91, the last line of the table.
        const std::int32_t n = firstLine_ + k;
        const char* text = helptext::line(n);
        if (!text) break;
        context->drawText(helptext::isHeading(n) ? 2 : 0, box.x + 12,
                          box.y + 68 + kHelpLineHeight * k, text, false);
    }
    context->drawText(closeHovered_ == 0 ? 2 : 4, box.x + 2, box.y + 2, "X", false);
    context->drawText(4, centreX_, box.y + 28, "ZARVEK HELP", true);
    context->drawText(4, centreX_, box.y + box.height - 20,
                      "PRESS ESC TO END OR ARROW KEYS TO SCROLL", true);
    resetColor();
}
