// The team panel's picture, frame and close button.
#include "panels/TeamPanel.h"

#include "gfx/Image.h"
#include "gfx/WriteMask.h"
#include "ui/PanelIds.h"
#include "ui/Rect.h"

namespace {

// Claims mouse presses and moves inside the right dock, arms the close button when it is
// activated, and draws one picture and frame for both the colour pass and the alpha mask.
constexpr int kTeamPressSound = 65;  // "titlemov.wav"

bool inTeamDock(std::int32_t x, std::int32_t y) {
    return Rect{Panel::kDockWidth, 0, Panel::kDockWidth, Panel::kDockHeight}.contains(x, y);
}

}  // namespace

TeamPanel::TeamPanel(std::int32_t marginX) : Panel(kTeamPanel, marginX + marginX / 2, 0) {}

bool TeamPanel::onMouseDown(const MouseEvent& event) {
    return inTeamDock(event.x, event.y);
}

bool TeamPanel::onMouseMove(const MouseEvent& event) {
    return inTeamDock(event.x, event.y);
}

bool TeamPanel::activate(const std::int32_t* args, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        // Any 0 among the arguments presses the close button; other values are passed over, and
        // without a 0 nothing changes and the result is false. The flag only shows the button
        // pressed, since closing waits for closeOnMouseUp.
        if (args[i] != 0) continue;
        closeHeld_ = true;
        playInterfaceSound(kTeamPressSound);
        return true;
    }
    return false;
}

void TeamPanel::drawPictureAndFrame() const {
    if (Image* picture = pictureOf(kPicture))
        picture->draw(originX() + kDockWidth, originY(), false);
    drawFrame(originX() + kDockWidth, closeHeld_);
}

void TeamPanel::render(RenderContext*) {
    drawPictureAndFrame();
}

void TeamPanel::renderMask(RenderContext*) {
    writemask::alphaOnly();
    drawPictureAndFrame();
    writemask::all();
}
