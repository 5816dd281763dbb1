// The star map: its box, the picture that follows the countdown, and the click that closes it.
#include "panels/StarMapPanel.h"

#include "common/Log.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/IcelData.h"
#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "gfx/TextureBuild.h"
#include "ports/GameInPlay.h"
#include "render/base/ScreenOffsets.h"
#include "saves/ProgressTable.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"
#include "world/assets/InterfaceGraphics.h"

// Shows a star picture in a framed box and keeps it in step with a countdown. The countdown's
// fraction times 31, cut to a whole number, is the picture number: 0.5 gives 15, and 31 is reached
// only at a full 1.0. Each render compares that number with the last one and swaps the loaded
// picture when it differs. The box's place is stored, so it is worked out again whenever the panel
// moves.
std::int32_t starMapPicture(const ProgressTable& table) {
    return static_cast<std::int32_t>(table.fraction(ProgressTable::kCountdownKey) * 31.0f);
}

StarMapPanel::StarMapPanel(std::int32_t x, std::int32_t y, const ProgressTable* progress)
    : Panel(kStarMapPanel, x, y), progress_(progress) {
    placeBox();
    playInterfaceSound(66);
    // Forced, because pictureNumber_ starts at 0: a countdown whose number is also 0 would
    // otherwise look unchanged and load nothing.
    followCountdown(true);
}

const ProgressTable* StarMapPanel::progress() const {
    if (progress_) return progress_;
    GameInPlay* game = GameInPlay::current();
    return game ? &game->progress() : nullptr;
}

void StarMapPanel::placeBox() {
    // 191 and 144 are half the box's 382 by 289, the odd half dropped.
    boxX_ = ScreenOffsets::canvasWidth / 2 - 191;
    boxY_ = (ScreenOffsets::canvasHeight / 2 - originY()) - 144;
}

void StarMapPanel::setPosition(std::int32_t x, std::int32_t y) {
    Panel::setPosition(x, y);
    placeBox();
}

void StarMapPanel::followCountdown(bool force) {
    const ProgressTable* table = progress();
    const std::int32_t n = table ? starMapPicture(*table) : 0;
    if (!force && n == pictureNumber_) return;
    pictureNumber_ = n;
    if (InterfaceGraphics* set = graphics()) {
        // The old picture is released before the next is loaded, so the set holds one star picture
        // at a time.
        set->releaseStarMapPicture();
        set->loadStarMapPicture(n);
    }
}

bool StarMapPanel::onMouseDown(const MouseEvent& event) {
    // Mouse positions arrive relative to the panel, so the origin is added before the test.
    if (!box().contains(originX() + event.x, originY() + event.y)) return false;
    if (PanelManager* panels = manager()) panels->togglePanel(kStarMapPanel);
    return true;
}

bool StarMapPanel::onMouseMove(const MouseEvent& event) {
    if (!box().contains(originX() + event.x, originY() + event.y)) return false;
    Tooltip& tooltip = Tooltip::global();
    tooltip.clear();
    tooltip.addLine("MAP OF THE STARS");
    tooltip.addLine("CLICK TO CLOSE");
    tooltip.setAnchor(box());
    return true;
}

void StarMapPanel::render(RenderContext* context) {
    followCountdown(false);
    if (Image* frame = pictureOf(kFramePictureCode)) {
        const int fw = frame->width();
        const int fh = frame->height();
        // Four corner pieces make the frame, reaching 3 beyond the box: 200 + 185 = 382 + 3
        // across, 100 + 192 = 289 + 3 down. The right and lower pieces are measured from the
        // picture's far edges.
        frame->drawRegion(0, boxX_ - 3, boxY_ - 3, 0, 0, 200, 100, false);
        frame->drawRegion(0, boxX_ + 200, boxY_ - 3, fw - 185, 0, 185, 100, false);
        frame->drawRegion(0, boxX_ - 3, boxY_ + 100, 0, fh - 192, 200, 192, false);
        frame->drawRegion(0, boxX_ + 200, boxY_ + 100, fw - 185, fh - 192, 185, 192, false);
    }
    if (!context) return;
    context->loadColorMix(kStarMixTable, false);
    context->selectMixA(kStarMixTable);
    context->selectMixB(kStarMixTable);
    InterfaceGraphics* set = graphics();
    IcelData* picture = set ? set->starMapPicture() : nullptr;
    FrameInfo frame;
    if (picture && picture->frameInfo(0, frame, true)) {
        const PixelRect clip{129, 29, kBoxWidth, kBoxHeight};
        // Shifted by the clip's corner, so that point (129, 29) of the picture lands on the box's
        // corner.
        context->drawCelPoints(frame, boxX_ - 129, boxY_ - 29, clip, 1.0f, 1.0f, 1.0f, 1.0f, false);
    }
    // Puts the ordinary colours back for whatever is drawn next.
    context->useDefaultColorMix();
    resetColor();
}
