// The message popup's text, box, dragging, time and drawing.
#include "ui/MessagePanel.h"

#include <algorithm>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "ports/GameOptions.h"
#include "render/base/ScreenOffsets.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PopupBox.h"

namespace {

constexpr std::int32_t kMessageLineHeight = 24;

// The place the player dragged the box to, the one place kept: in the options the hero's save
// holds.
void keepPlace(std::int32_t centreX, std::int32_t centreY) {
    GameOptions& options = GameOptions::instance();
    options.messageBoxX = static_cast<std::int16_t>(centreX);
    options.messageBoxY = static_cast<std::int16_t>(centreY);
}

}  // namespace

MessagePanel::MessagePanel(std::int32_t x, std::int32_t y, const std::string& text,
                           std::int32_t durationMs, std::int32_t textColor)
    : Panel(kNoPanel, x, y), textColor_(textColor), remainingMs_(durationMs) {
    Font::wrapTextUpper(lines_, text, fonts::kSmall, kWrapWidth, ' ', false);
    if (lines_.size() > std::size_t(kMaxLines)) lines_.resize(kMaxLines);
    for (const std::string& line : lines_) {
        widestLine_ = std::max(widestLine_, Font::textWidth(line, fonts::kSmall));
    }
    // A box the player dragged away stays there for the messages after it, also in his next
    // game; one never dragged is centred on the canvas of the moment.
    const GameOptions& options = GameOptions::instance();
    if (ScreenOffsets::onCanvas(options.messageBoxX, options.messageBoxY)) {
        centreX_ = options.messageBoxX;
        centreY_ = options.messageBoxY;
    } else {
        centreX_ = popupbox::startCentreX();
        centreY_ = popupbox::startCentreY();
    }
    const std::int32_t width = widestLine_ + 64;
    const std::int32_t height = kMessageLineHeight * static_cast<std::int32_t>(lines_.size()) + 24;
    box_ = Rect{centreX_ - width / 2, centreY_ - height / 2, width, height};
    playInterfaceSound(66);
}

bool MessagePanel::onMouseDown(const MouseEvent& event) {
    dragging_ = true;
    dragFromX_ = -1;
    dragFromY_ = -1;
    if (popupbox::hits(popupbox::drawnCloseSquare(box_), event, originX())) {
        remainingMs_ = 0;
        playInterfaceSound(65);
        return true;
    }
    return popupbox::hits(popupbox::drawn(box_), event, originX());
}

bool MessagePanel::onMouseMove(const MouseEvent& event) {
    // A pointer that left the box in one step leaves the box behind.
    if (!popupbox::hits(popupbox::drawn(box_), event, originX())) return false;
    if (dragging_ && dragFromX_ != -1) {
        const std::int32_t dx = event.x - dragFromX_;
        const std::int32_t dy = event.y - dragFromY_;
        box_.x += dx;
        box_.y += dy;
        centreX_ += dx;
        centreY_ += dy;
        keepPlace(centreX_, centreY_);
    }
    dragFromX_ = event.x;
    dragFromY_ = event.y;
    closeHovered_ = popupbox::hits(popupbox::drawnCloseSquare(box_), event, originX()) ? 0 : -1;
    return true;
}

bool MessagePanel::onMouseUp() {
    dragging_ = false;
    return false;
}

void MessagePanel::update(std::int32_t elapsedMs) {
    remainingMs_ -= elapsedMs;
    if (remainingMs_ > 0) return;
    if (PanelManager* panels = manager()) panels->closePopup(this);
}

void MessagePanel::render(RenderContext* context) {
    const Rect box = popupbox::drawn(box_);
    drawShade(box.x, box.y, box.width, box.height);
    if (Image* picture = pictureOf(popupbox::kBoxPicture)) {
        // The frame from the picture's four corners, a quarter of the box each.
        const std::int32_t halfW = box.width / 2;
        const std::int32_t halfH = box.height / 2;
        const std::int32_t right = picture->width() - halfW;
        const std::int32_t bottom = picture->height() - halfH;
        picture->drawRegion(0, box.x, box.y, 0, 0, halfW, halfH, false);
        picture->drawRegion(0, box.x + halfW, box.y, right, 0, halfW, halfH, false);
        picture->drawRegion(0, box.x, box.y + halfH, 0, bottom, halfW, halfH, false);
        picture->drawRegion(0, box.x + halfW, box.y + halfH, right, bottom, halfW, halfH, false);
    }
    if (!context) return;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        context->drawText(textColor_, centreX_,
                          box.y + 18 + kMessageLineHeight * static_cast<std::int32_t>(i), lines_[i],
                          true);
    }
    context->drawText(closeHovered_ == 0 ? 2 : 4, box.x + 2, box.y + 2, "X", false);
    resetColor();
}
