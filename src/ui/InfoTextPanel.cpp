// The HUD's six-row list of game messages under its fading shade.
#include "ui/InfoTextPanel.h"

#include <algorithm>
#include <cmath>

#include "gfx/DrawPrimitives.h"
#include "gfx/RenderContext.h"
#include "ui/PanelIds.h"

// Shows a six-row window onto a message list that the panel only references, so the list has to
// outlive the panel. update notices a changed entry count, moves the window to the end of the list
// and runs the shade timer. render then draws from that window and lays the shade over the text.
// The mouse handlers reach the shade through wake, and fadeOut is the way back to dark.
InfoTextPanel::InfoTextPanel(const std::vector<InfoTextStore::Entry>& entries)
    : Panel(kNoPanel), entries_(entries) {}

void InfoTextPanel::setBox(const Rect& box, std::int32_t originX, std::int32_t originY) {
    box_ = box;
    Panel::setPosition(originX, originY);
    for (std::int32_t i = 0; i < kRowCount; ++i) {
        // Rows step down by the pitch alone: a box at y 100 gives rows at 101, 112 and so on to
        // 156. Each keeps the full box height, so the rectangles overlap, and render uses only
        // their x and y.
        rows_[static_cast<std::size_t>(i)] = {box.x + 2, box.y + 1 + kRowPitch * i, box.width - 4,
                                              box.height};
    }
}

void InfoTextPanel::wake() {
    // Motion events call this again and again; the state check keeps a clearing already under way
    // from being set back to 250 ms.
    if (shadeState_ == kDark || shadeState_ == kDarkening) {
        shadeTimerMs_ = kFadeMs;
        shadeState_ = kClearing;
    }
    awake_ = true;
}

void InfoTextPanel::fadeOut() {
    if (shadeState_ == kClear || shadeState_ == kClearing) {
        shadeState_ = kDarkening;
        shadeTimerMs_ = kFadeMs;
    }
    awake_ = false;
}

void InfoTextPanel::restart() {
    view_ = ListWindow{};
    // With the count back at zero, the next update rebuilds the window as soon as the list holds
    // an entry.
    lastCount_ = 0;
    shadeState_ = kDark;
    shadeTimerMs_ = 0;
    awake_ = false;
}

bool InfoTextPanel::onMouseDown(const MouseEvent& event) {
    if (box_.contains(event.x, event.y)) wake();
    return false;
}

bool InfoTextPanel::onMouseMove(const MouseEvent& event) {
    if (!box_.contains(event.x, event.y)) return false;
    wake();
    return true;
}

std::int32_t InfoTextPanel::colourOfKind(std::int32_t kind) {
    return kind >= 19 && kind <= 21 ? 4 : 0;
}

void InfoTextPanel::update(std::int32_t elapsedMs) {
    const auto count = static_cast<std::int32_t>(entries_.size());
    if (count != lastCount_) {
        // The selection on the count: the window ends at the newest entry.
        view_.reset(count, kRowCount, count);
        lastCount_ = count;
    }
    if (shadeState_ == kClearing || shadeState_ == kDarkening) {
        shadeTimerMs_ -= elapsedMs;
        if (shadeTimerMs_ <= 0) {
            shadeState_ = shadeState_ == kClearing ? kClear : kDark;
            shadeTimerMs_ = 0;
        }
    } else {
        shadeTimerMs_ = 0;
    }
}

float InfoTextPanel::shadeAlpha() const {
    // The timer runs down in both fades, so part goes from 1 to 0. With 100 ms left part is 0.4:
    // clearing gives 0.3, floored to 76/255, and darkening gives 0.45, floored to 114/255.
    const float part = float(shadeTimerMs_) / float(kFadeMs);
    float alpha = kDarkAlpha;
    if (shadeState_ == kClear) alpha = 0.0f;
    if (shadeState_ == kClearing) alpha = kDarkAlpha * part;
    if (shadeState_ == kDarkening) alpha = kDarkAlpha - kDarkAlpha * part;
    return std::floor(alpha * 255.0f) / 255.0f;
}

void InfoTextPanel::render(RenderContext* context) {
    const auto count = static_cast<std::int32_t>(entries_.size());
    // The live count is part of the minimum because the list may have shrunk since the last
    // update, and the stored window would then index past its end.
    const std::int32_t end = std::min({view_.end, view_.first + kRowCount, count});
    for (std::int32_t k = view_.first; context && k < end; ++k) {
        const Rect& row = rows_[static_cast<std::size_t>(k - view_.first)];
        const InfoTextStore::Entry& entry = entries_[static_cast<std::size_t>(k)];
        context->drawText(colourOfKind(entry.kind), row.x, row.y, entry.text, false);
    }
    if (count > kRowCount) {
        drawScrollBar(box_.x, box_.y, box_.width, box_.height, view_.selected, count - 1, 0);
    }
    stopTexturing();
    applyColor(Color{0.0f, 0.0f, 0.0f, shadeAlpha()});
    drawFilledRect(float(box_.x), float(box_.y), float(box_.width), float(box_.height));
    resetColor();
    drawAlphaRect(float(box_.x), float(box_.y), float(box_.width), float(box_.height));
}
