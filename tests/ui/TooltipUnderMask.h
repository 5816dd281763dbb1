// A panel's alpha pass run over the tooltip as the frame draws them: the tooltip after the
// panels, their masks after it. What the window shows is read back after each step.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/RenderContext.h"
#include "support/GlWindow.h"
#include "ui/PanelPopups.h"
#include "ui/Rect.h"

namespace testsupport {

struct TooltipUnderMask {
    // Points of the panel's rectangle whose colour the tooltip changed: none, and the tooltip
    // lies beside the panel rather than over it.
    int tooltipOverPanel = 0;
    // Points of the window whose colour the mask pass changed: a pass that writes only alpha
    // changes none.
    int changedByMask = 0;
};

// Draws the global tooltip over what the window shows, then the mask pass; panel is the
// panel's rectangle on the window.
inline TooltipUnderMask drawTooltipUnderMask(RenderContext& context, const Rect& panel,
                                             const std::function<void()>& maskPass) {
    auto changed = [](const std::vector<std::uint8_t>& before,
                      const std::vector<std::uint8_t>& after, const Rect& r) {
        int count = 0;
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                // Rows from the bottom, as the window reads back.
                const std::size_t i =
                    (std::size_t(kWindowHeight - 1 - y) * kWindowWidth + std::size_t(x)) * 4;
                if (before[i] != after[i] || before[i + 1] != after[i + 1] ||
                    before[i + 2] != after[i + 2]) {
                    ++count;
                }
            }
        }
        return count;
    };
    const std::vector<std::uint8_t> panels = windowPixels(kWindowWidth, kWindowHeight);
    Tooltip::global().draw(&context);
    const std::vector<std::uint8_t> tooltip = windowPixels(kWindowWidth, kWindowHeight);
    maskPass();
    const std::vector<std::uint8_t> masked = windowPixels(kWindowWidth, kWindowHeight);
    return {changed(panels, tooltip, panel),
            changed(tooltip, masked, Rect{0, 0, kWindowWidth, kWindowHeight})};
}

}  // namespace testsupport
