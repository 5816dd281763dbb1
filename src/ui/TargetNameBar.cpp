// The target name bar's layout and drawing.
#include "ui/TargetNameBar.h"

#include <algorithm>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/RenderContext.h"
#include "render/base/ScreenOffsets.h"
#include "ui/PanelIds.h"
#include "world/Entity.h"
#include "world/MapMonster.h"
#include "world/World.h"

namespace {

// Works in two steps: layoutTargetNameBar turns an entity and a canvas width into positions, a
// colour and text rows without drawing, and TargetNamePanel::render draws that result. The layout
// is rebuilt on each render from HoveredMonster, so the panel keeps nothing about the monster
// between frames.
constexpr int kSmallFont = 0;
constexpr std::int32_t kBarTop = 24;
constexpr std::int32_t kLineStep = 14;

}  // namespace

TargetNameBarLayout layoutTargetNameBar(const Entity& monster, std::int32_t canvasWidth) {
    TargetNameBarLayout out;
    TargetBarInfo info;
    if (!monster.targetBarInfo(info)) return out;
    out.shown = true;
    std::string name;
    monster.labelLine(0, name);
    out.barWidth = std::max(Font::textWidth(name, kSmallFont) + 12, 60);
    out.centreX = canvasWidth / 2;
    out.barX = out.centreX - out.barWidth / 2;
    out.barY = kBarTop;
    switch (info.kind) {
        case 1:
            out.colour = 3;
            break;
        case 2:
            out.colour = 7;
            break;
        case 3:
            out.colour = 4;
            out.barHeight = 18;
            break;
        default:
            out.colour = 0;
            break;
    }
    // The low bit of five switches the bar on; the default of 5 has it set.
    out.lifeBar = (info.five & 1) != 0;
    // A maximum of 0 would divide by zero, so the fill stays 0 then. The cast to double keeps the
    // fraction: life 50 of 200 on a bar 60 wide fills 15, where integer division would give 0.
    if (out.lifeBar && info.maxLife > 0) {
        out.fillWidth =
            static_cast<std::int32_t>(static_cast<double>(info.life) / info.maxLife * out.barWidth);
    }
    std::int32_t y = kBarTop + (info.kind == 3 ? 4 : 3);
    for (std::int32_t i = 0; i < 3; ++i) {
        std::string text;
        monster.labelLine(i, text);
        // An empty line takes no row, so the later ones move up; three filled lines of kind 3 sit
        // at 28, 42 and 56.
        if (text.empty()) continue;
        out.lines.push_back({text, y});
        y += kLineStep;
    }
    return out;
}

TargetNamePanel::TargetNamePanel(std::int32_t marginX)
    : Panel(kNoPanel, marginX, 60), canvasWidth_(ScreenOffsets::canvasWidth) {}

void TargetNamePanel::setPosition(std::int32_t x, std::int32_t y) {
    Panel::setPosition(x / 2, y);
    canvasWidth_ = ScreenOffsets::canvasWidth;
}

void TargetNamePanel::render(RenderContext* context) {
    if (!HoveredMonster || !context) return;
    const TargetNameBarLayout bar =
        layoutTargetNameBar(*HoveredMonster, ScreenOffsets::canvasWidth);
    if (!bar.shown) return;
    if (bar.lifeBar) {
        context->setPaletteColor(0);
        drawFilledRect(bar.barX, bar.barY, bar.barWidth, bar.barHeight);
        if (bar.fillWidth > 0) {
            applyColor(colorDarkRed);
            drawFilledRect(bar.barX, bar.barY, bar.fillWidth, bar.barHeight);
        }
        resetColor();
    }
    for (const TargetNameBarLayout::Line& line : bar.lines) {
        context->drawMarkupText(line.text, bar.centreX, line.y, bar.colour, true);
    }
}
