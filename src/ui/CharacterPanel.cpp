// The character sheet's tabs, attribute buttons, close button and drawing.
#include "ui/CharacterPanel.h"

#include <GL/glew.h>

#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "hero/Player.h"
#include "ui/FrameTexturePieces.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/Rect.h"
#include "world/assets/InterfaceGraphics.h"

namespace {

// Runs the character sheet: a press picks a page or marks a control as held, and the release
// carries out what the held control does. pressedControl_ links the two and also chooses the
// pressed look in drawing, while page_ decides which picture, texts and buttons appear. Mouse
// points are compared with the cells directly, whereas drawing adds the panel's origin, so events
// must arrive in panel coordinates.
constexpr int kCharacterPressSound = 65;  // "titlemov.wav"
constexpr Color kOtherTabGrey{0.5f, 0.5f, 0.5f, 1.0f};
// page_ indexes the frame texture's page sources, so both counts must agree or a page would read
// past them.
static_assert(frametexture::kCharacterPages == CharacterPanel::kPageCount);
// A value stands 5 pixels above its cell's middle.
constexpr std::int32_t kTextRaise = 5;

bool inDock(std::int32_t px, std::int32_t py) {
    return Rect{0, 0, Panel::kDockWidth, Panel::kDockHeight}.contains(px, py);
}

bool inCell(const CharacterPanel::Cell& c, std::int32_t px, std::int32_t py) {
    return Rect{c.x, c.y, c.width, c.height}.contains(px, py);
}

}  // namespace

CharacterPanel::CharacterPanel(Player& hero) : Panel(kCharacterPanel), hero_(hero) {}

std::int32_t CharacterPanel::tabAt(std::int32_t px, std::int32_t py) {
    for (std::int32_t k = 0; k < kPageCount; ++k) {
        if (inCell(cell(kFirstTabCell + k), px, py)) return kFirstTabCell + k;
    }
    return -1;
}

// The buttons lie on every second cell, so the distance is halved: kStrengthButtonCell + 4 gives
// Strength + 2. The attributes must therefore be numbered in the order of their buttons.
std::int32_t CharacterPanel::attributeOfCell(std::int32_t cellNumber) {
    return CharacterStats::Strength + (cellNumber - kStrengthButtonCell) / 2;
}

bool CharacterPanel::onMouseDown(const MouseEvent& event) {
    const std::int32_t tab = tabAt(event.x, event.y);
    // A miss is -1 and fails this test. A tab on cell 0 would fail it as well, so kFirstTabCell
    // has to stay above 0.
    if (tab > 0) {
        page_ = tab - kFirstTabCell;
        playInterfaceSound(kCharacterPressSound);
        return true;
    }
    CharacterStats& stats = hero_.stats;
    if (page_ == 0 && stats.canSpendAttributePoints()) {
        for (std::int32_t c = kStrengthButtonCell; c <= kVitalityButtonCell; c += 2) {
            if (!inCell(cell(c), event.x, event.y)) continue;
            // A press on an attribute at its maximum is consumed without a sound and without
            // holding a control, so the release spends nothing.
            if (stats.isAttributeAtMaximum(attributeOfCell(c))) return true;
            pressedControl_ = c;
            playInterfaceSound(kCharacterPressSound);
            return true;
        }
    }
    return inDock(event.x, event.y);
}

// Looks for a 0 among the arguments and treats it as a press of the close button. The panel is not
// closed here: that happens in onMouseUp, which finds kCloseControl held.
bool CharacterPanel::activate(const std::int32_t* args, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (args[i] != 0) continue;
        pressedControl_ = kCloseControl;
        playInterfaceSound(kCharacterPressSound);
        return true;
    }
    return false;
}

bool CharacterPanel::onMouseUp() {
    const std::int32_t pressed = pressedControl_;
    // Cleared before acting, so each press is carried out once and a second release finds nothing
    // held. The release point is not known here, so moving off a button does not cancel it.
    pressedControl_ = kNoControl;
    if (pressed == kNoControl) return false;
    if (pressed == kCloseControl) {
        if (manager()) manager()->togglePanel(id());
        return true;
    }
    // The last point may have been spent since the press: then nothing is spent.
    CharacterStats& stats = hero_.stats;
    if (stats.canSpendAttributePoints()) stats.spendAttributePoint(attributeOfCell(pressed));
    return true;
}

bool CharacterPanel::onMouseMove(const MouseEvent& event) {
    // Updated before the dock test, so leaving the tabs resets it to -1 even when the point is
    // outside the panel.
    hoveredTab_ = tabAt(event.x, event.y);
    return inDock(event.x, event.y);
}

void CharacterPanel::drawTabs() const {
    if (!frameTexture_) return;
    for (std::int32_t k = 0; k < kPageCount; ++k) {
        const Cell& tab = cell(kFirstTabCell + k);
        if (k != page_) frameTexture_->setTint(kOtherTabGrey);
        const Rect source = frametexture::characterTab(k);
        frameTexture_->drawRegion(0, originX() + tab.x - 1, originY() + tab.y - 1, source.x,
                                  source.y, source.width, source.height, false);
        // The tint stays on the texture, which render also uses for the page picture; without this
        // reset the grey would carry over to later draws.
        frameTexture_->clearColours();
    }
}

void CharacterPanel::drawButtons() const {
    // The buttons stand on the attribute totals while points can be spent on them.
    const CharacterStats& stats = hero_.stats;
    // The same conditions as in onMouseDown, along with the maximum check below, so the buttons
    // shown are those that can be pressed.
    if (page_ != 0 || !stats.canSpendAttributePoints()) return;
    InterfaceGraphics* pictures = graphics();
    if (!pictures) return;
    for (std::int32_t c = kStrengthButtonCell; c <= kVitalityButtonCell; c += 2) {
        if (stats.isAttributeAtMaximum(attributeOfCell(c))) continue;
        Image* button = pictures->button(pressedControl_ == c ? kButtonHotPicture : kButtonPicture);
        if (button) button->draw(originX() + cell(c).x, originY() + cell(c).y, false);
    }
}

void CharacterPanel::render(RenderContext* context) {
    // Fetched at the first render and asked for again on later ones while it is still null; the
    // tabs and page picture are skipped until then.
    if (!frameTexture_) frameTexture_ = pictureOf(kFramePicture);
    // The tabs go first, so the frame and the page picture cover them where they overlap.
    drawTabs();
    drawFrame(originX(), pressedControl_ == kCloseControl);
    if (frameTexture_) {
        const Rect& source = frametexture::kCharacterPageSources[page_];
        frameTexture_->drawRegion(0, originX(), originY(), source.x, source.y, source.width,
                                  source.height, false);
    }
    drawButtons();
    // Only the texts need the context; the pictures above are drawn without it.
    if (!context) return;
    for (const CellText& t : pageTexts(page_)) {
        const Cell& c = cell(t.cell);
        // The anchor is the cell's middle in whole pixels: a cell at 10, 20 sized 40 by 20 gives x
        // 30 and y 25 from the panel's origin, the 5 being kTextRaise.
        const std::int32_t x = originX() + c.x + c.width / 2;
        const std::int32_t y = originY() + c.y + c.height / 2 - kTextRaise;
        if (t.plain) {
            context->drawTextPlain(x, y, t.text.text);
        } else {
            context->drawText(t.text.color, x, y, t.text.text, true);
        }
    }
}

void CharacterPanel::renderMask(RenderContext*) {
    // Taken afresh from the held control before the mask is drawn, so it follows the latest press
    // or release.
    closeHeld_ = pressedControl_ == kCloseControl;
    renderFrameMask();
}
