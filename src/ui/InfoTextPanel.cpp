// The HUD's six-row list of game messages under its fading shade.
#include "ui/InfoTextPanel.h"

#include <algorithm>
#include <cmath>

#include "gfx/DrawPrimitives.h"
#include "gfx/RenderContext.h"
#include "ui/PanelIds.h"

InfoTextPanel::InfoTextPanel(const std::vector<std::string>& entries)
    : Panel(kNoPanel), entries_(entries) {}

void InfoTextPanel::setBox(const Rect& box, std::int32_t originX, std::int32_t originY) {
    box_ = box;
    Panel::setPosition(originX, originY);
    for (std::int32_t i = 0; i < kRowCount; ++i) {
        rows_[static_cast<std::size_t>(i)] = {box.x + 2, box.y + 1 + kRowPitch * i, box.width - 4,
                                              box.height};
    }
}

void InfoTextPanel::wake() {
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

bool InfoTextPanel::onMouseDown(const MouseEvent& event) {
    if (box_.contains(event.x, event.y)) wake();
    return false;
}

bool InfoTextPanel::onMouseMove(const MouseEvent& event) {
    if (!box_.contains(event.x, event.y)) return false;
    wake();
    return true;
}

void InfoTextPanel::followNewest(std::int32_t count) {
    // A list window reset with the selection on the count: the last rows of the list.
    count_ = count;
    first_ = std::max(count - kRowCount, 0);
    end_ = count;
}

void InfoTextPanel::update(std::int32_t elapsedMs) {
    const auto count = static_cast<std::int32_t>(entries_.size());
    if (count != lastCount_) {
        followNewest(count);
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
    const float part = float(shadeTimerMs_) / float(kFadeMs);
    float alpha = kDarkAlpha;
    if (shadeState_ == kClear) alpha = 0.0f;
    if (shadeState_ == kClearing) alpha = kDarkAlpha * part;
    if (shadeState_ == kDarkening) alpha = kDarkAlpha - kDarkAlpha * part;
    return std::floor(alpha * 255.0f) / 255.0f;
}

void InfoTextPanel::render(RenderContext* context) {
    const auto count = static_cast<std::int32_t>(entries_.size());
    const std::int32_t end = std::min({end_, first_ + kRowCount, count});
    for (std::int32_t k = first_; context && k < end; ++k) {
        const Rect& row = rows_[static_cast<std::size_t>(k - first_)];
        context->drawText(0, row.x, row.y, entries_[static_cast<std::size_t>(k)], false);
    }
    stopTexturing();
    applyColor(Color{0.0f, 0.0f, 0.0f, shadeAlpha()});
    drawFilledRect(float(box_.x), float(box_.y), float(box_.width), float(box_.height));
    resetColor();
    drawAlphaRect(float(box_.x), float(box_.y), float(box_.width), float(box_.height));
}
