// Drawing the hero selection: the background, each page's titles, entries and buttons, the
// scroll bar, the typed name with its caret, the hero information and the dialogs.
#include <cstdio>

#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "ports/GameHost.h"
#include "ports/ManagerPorts.h"
#include "ui/HeroSelectScreen.h"
#include "ui/HeroSelectTables.h"
#include "ui/MainMenuScreen.h"
#include "ui/MenuDrawing.h"
#include "world/assets/UiArtCache.h"
#include "world/assets/UiArtTable.h"

using namespace heroselect;

namespace {

// Draws whichever page the hero selection is on, from the state the screen's other methods leave
// in page_, labels_, records_, selection_, firstVisible_ and chosen_. render() lays down the
// background, hands over to drawPage() for the page's own parts and puts the logo on top. Layout
// numbers are relative to the screen's origin, which is added when a part is drawn. Artwork is
// asked for by id at each use, and a picture that is not there is skipped.
constexpr std::int32_t kTitleY = 170;
constexpr std::int32_t kHeadingX = 425;
constexpr std::int32_t kHeadingY = 218;
constexpr std::int32_t kDifficultyIcon = 36;
const Color kCaretColour{193.0f / 255.0f, 179.0f / 255.0f, 131.0f / 255.0f, 1.0f};

const MenuTextStyle kNormal{kMenuMediumFont, 0, true};
// Used for the titles and dialog texts as well as for entries and buttons that cannot be used at
// the moment.
const MenuTextStyle kDim{kMenuMediumFont, kMenuDimmedColour, true};

}  // namespace

void HeroSelectScreen::render(RenderContext* context) {
    if (Image* background = art().loadImage(uiart::kHeroSelect)) {
        background->draw(originX(), originY(), false);
    }
    // Comes between background and logo: the dialog pages paint another picture at the same
    // origin, which would cover a logo drawn earlier.
    drawPage(context);
    drawSheetFrame(art().getSheet(uiart::kSmallLogo), logo_.frame(), originX() + 125, originY());
}

void HeroSelectScreen::drawPage(RenderContext* context) {
    switch (page_) {
        case kHeroList: {
            if (showsScrollBar()) drawScrollBar();
            drawTitles(context, "SINGLE PLAYER CHARACTERS", "SELECT HERO");
            drawButtons(context, true);
            drawEntries(context, false);
            // The list has one label more than it has records, for NEW HERO. With 3 heroes,
            // selection 3 has no record, so null is passed and the information shows dashes.
            const bool hero = !labels_.empty() && selection_ < std::int32_t(records_.size());
            drawHeroInformation(context, hero ? &records_[selection_] : nullptr);
            break;
        }
        case kClassPage:
            drawTitles(context, "NEW SINGLE PLAYER HERO", "CHOOSE CLASS");
            drawButtons(context, false);
            drawEntries(context, false);
            // Needs no range test like the hero list's: showClassPage() adds one record for each
            // label.
            drawHeroInformation(context, &records_[selection_]);
            break;
        case kNamePage:
            drawTitles(context, "NEW SINGLE PLAYER HERO", "CHOOSE NAME");
            drawNameAndCaret(context);
            drawButtons(context, false);
            // Entering this page emptied records_, so the hero comes from chosen_, which
            // clearPage() leaves alone. The difficulty page does the same.
            drawHeroInformation(context, &chosen_);
            break;
        case kDifficultyPage:
            drawTitles(context, "SINGLE PLAYER GAME", "SELECT DIFFICULTY");
            drawButtons(context, false);
            drawEntries(context, true);
            drawHeroInformation(context, &chosen_);
            break;
        case kDeletePage:
        case kMessagePage:
            drawDialog(context);
            break;
    }
}

void HeroSelectScreen::drawTitles(RenderContext* context, const char* title, const char* heading) {
    drawMenuText(context, kDim, originX() + 320, originY() + kTitleY, title);
    drawMenuText(context, kDim, originX() + kHeadingX, originY() + kHeadingY, heading);
}

// Takes x and y relative to the origin and adds the origin itself, so callers must not add it
// first. The sheet is checked before its width is read to place the two markers, which share one
// animation frame.
void HeroSelectScreen::drawFocus(std::int32_t x, std::int32_t y, std::int32_t width) {
    const UiArtSheet* focus = art().getSheet(uiart::kFocus16);
    if (!focus) return;
    FocusMarkers at = focusMarkers(originX() + x, originY() + y, width, focus->width);
    drawSheetFrame(focus, focus_.frame(), at.leftX, at.y);
    drawSheetFrame(focus, focus_.frame(), at.rightX, at.y);
}

void HeroSelectScreen::drawEntries(RenderContext* context, bool difficulties) {
    const std::int32_t rows = difficulties ? kDifficultyRows : kListRows;
    const auto count = static_cast<std::int32_t>(labels_.size());
    // Stops at the last label, so a short list leaves its lower rows empty. With firstVisible_ at
    // 2, row 0 shows label 2.
    for (std::int32_t r = 0; r < rows && firstVisible_ + r < count; ++r) {
        const std::int32_t index = firstVisible_ + r;
        const Rect row = difficulties ? difficultyRow(r) : listRow(r);
        drawMenuText(context, entryDisabled(index) ? kDim : kNormal, originX() + kRowLabelX,
                     originY() + row.y, labels_[index]);
        // The highlight does not depend on the entry being enabled: a dimmed entry can be selected
        // too, and activating it brings up the reason for the refusal.
        if (index == selection_) drawFocus(row.x, row.y, row.width);
    }
}

void HeroSelectScreen::drawButtons(RenderContext* context, bool listPage) {
    if (listPage) {
        for (std::size_t b = 0; b < listButtons().size(); ++b) {
            const Button& button = listButtons()[b];
            // Button 1 deletes, and NEW HERO, the last label, cannot be deleted. With 4 labels it
            // is dimmed at selection 3, the same case in which activateHeroList() ignores it.
            const bool dim = b == 1 && selection_ == std::int32_t(labels_.size()) - 1;
            drawMenuText(context, dim ? kDim : kNormal, originX() + button.labelX,
                         originY() + button.rect.y, button.label);
        }
        return;
    }
    for (const Button& button : pageButtons()) {
        drawMenuText(context, kNormal, originX() + button.labelX, originY() + button.rect.y,
                     button.label);
    }
}

// Call only while showsScrollBar() holds: the thumb's place is divided by the label count less
// one, which must not be zero.
void HeroSelectScreen::drawScrollBar() {
    const UiArtSheet* arrows = art().getSheet(uiart::kScrollArrow);
    const std::int32_t x0 = originX();
    const std::int32_t y0 = originY();
    // Frames 0 and 1 are the up arrow pressed and released, 2 and 3 the down arrow likewise.
    drawSheetFrame(arrows, upPressed_ ? 0 : 1, x0 + kScrollUp.x, y0 + kScrollUp.y);
    if (Image* bar = art().loadImage(uiart::kScrollBackground)) {
        bar->drawStretched(x0 + kScrollBar.x, y0 + kScrollBar.y,
                           x0 + kScrollBar.x + kScrollBar.width,
                           y0 + kScrollBar.y + kScrollBar.height, 0, false);
    }
    drawSheetFrame(arrows, downPressed_ ? 2 : 3, x0 + kScrollDown.x, y0 + kScrollDown.y);
    if (Image* thumb = art().loadImage(uiart::kScrollThumb)) {
        const std::int32_t arrowHeight = arrows ? arrows->frameHeight : 0;
        // The thumb follows the selection, not the first visible row. With 9 labels and selection
        // 4 it stands halfway: for an arrow 22 high the travel is 140 - 22 - 2 = 116, so the
        // offset is 58.
        const float along = float(selection_) / float(labels_.size() - 1);
        const auto offset = static_cast<std::int32_t>(along * float(140 - arrowHeight - 2));
        thumb->draw(x0 + 589, y0 + 266 + offset, false);
    }
}

void HeroSelectScreen::drawNameAndCaret(RenderContext* context) {
    const std::int32_t width = Font::textWidth(chosen_.name, kMenuMediumFont);
    const std::int32_t x0 = originX();
    const std::int32_t y0 = originY();
    drawMenuText(context, kNormal, x0 + 420, y0 + 320, chosen_.name);
    if (caretVisible_) {
        // The caret is a plain coloured rectangle, so texturing is stopped for it, and the colour
        // is reset so that it does not tint what is drawn next.
        stopTexturing();
        applyColor(kCaretColour);
        // The name is centred on 420, so its right end is at 420 plus half its width, and the
        // caret stands 3 further on. A name 60 wide spans 390 to 450 and has its caret at 453.
        const float x = float(x0 + 423 + width / 2);
        drawFilledRect(x, float(y0 + 322), 2.0f, 16.0f);
        resetColor();
    }
    // Passed without x0 and y0, as drawFocus() adds the origin.
    drawFocus(420 - width / 2, 320, width);
}

void HeroSelectScreen::drawHeroInformation(RenderContext* context, const HeroSummary* record) {
    const std::int32_t x0 = originX();
    const std::int32_t y0 = originY();
    const UiArtSheet* portraits = art().getSheet(uiart::kKutas);
    // Guards the frame number: no record, or a class outside 0 to kClassCount - 1, shows frame 6
    // instead.
    const bool known = record && record->heroClass >= 0 && record->heroClass < kClassCount;
    drawSheetFrame(portraits, known ? record->heroClass : 6, x0 + 30, y0 + 211);

    static const char* const kLabels[] = {
        "LEVEL :", "STRENGTH :", "MAGIC :", "DEXTERITY :", "VITALITY :"};
    static const std::int32_t kRowsY[] = {320, 365, 387, 409, 431};
    // Same order as kLabels and kRowsY, since one index runs through all three.
    const std::int32_t values[] = {record ? record->level : 0, record ? record->strength : 0,
                                   record ? record->magic : 0, record ? record->dexterity : 0,
                                   record ? record->vitality : 0};
    const MenuTextStyle small{kMenuSmallFont, kMenuDimmedColour, false};
    for (int i = 0; i < 5; ++i) {
        // Right-aligns the label by hand so that it ends at 150: one 60 wide starts at 90. The
        // value follows at 160.
        const std::int32_t labelX = 150 - Font::textWidth(kLabels[i], kMenuSmallFont);
        drawMenuText(context, small, x0 + labelX, y0 + kRowsY[i], kLabels[i]);
        // The dashes stay when there is no record, so the zeros in values are not shown. Sixteen
        // bytes hold the longest 32-bit number, 11 characters and the terminator.
        char value[16] = "--";
        if (record) std::snprintf(value, sizeof value, "%i", values[i]);
        drawMenuText(context, small, x0 + 160, y0 + kRowsY[i], value);
    }

    if (!record) return;
    GameHost* host = GameHost::current();
    CursorPort* cursor = host ? host->cursor() : nullptr;
    if (!cursor) return;
    const std::int32_t first = portraits ? portraits->width + 1 : 1;
    for (std::int32_t d = 0; d < record->difficultiesCompleted; ++d) {
        // Icons run leftwards from just inside the portrait's right edge, 28 apart. With a
        // portrait 180 wide, three completed difficulties put them at 181, 153 and 125.
        cursor->drawIcon(kDifficultyIcon, x0 + first - 28 * d, y0 + 213);
    }
}

void HeroSelectScreen::drawDialog(RenderContext* context) {
    const std::int32_t x0 = originX();
    const std::int32_t y0 = originY();
    if (Image* dialog = art().loadImage(uiart::kMainMenu)) dialog->draw(x0, y0, false);
    if (page_ == kDeletePage) {
        drawMenuText(context, kDim, x0 + 320, y0 + kTitleY, "DELETE SINGLE PLAYER HERO");
        drawMenuText(context, kDim, x0 + 320, y0 + 228, "ARE YOU SURE YOU WANT TO DELETE");
        drawMenuText(context, kDim, x0 + 320, y0 + 256, "THE CHARACTER \"" + chosen_.name + "\"?");
    } else {
        drawMenuText(context, kDim, x0 + 320, y0 + kTitleY, messageText(0));
        const std::int32_t lineY[] = {228, 256, 284};
        for (int i = 0; i < 3; ++i) {
            drawMenuText(context, kDim, x0 + 320, y0 + lineY[i], messageText(i + 1));
        }
    }
    // The delete page has two answers and the message page only OK, so the label count decides how
    // many rows are drawn.
    for (std::int32_t r = 0; r < std::int32_t(labels_.size()) && r < 2; ++r) {
        const Rect row = answerRow(r);
        drawMenuText(context, kNormal, x0 + kAnswerLabelX, y0 + row.y, labels_[r]);
        if (r == selection_) drawFocus(row.x, row.y, row.width);
    }
}
