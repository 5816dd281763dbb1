// The quest log panel: its list of open quests, the keys, wheel and presses that move through
// it, and the replay of a quest's line.
#include "panels/QuestLogPanel.h"

#include <algorithm>

#include "common/KeyCodes.h"
#include "common/Log.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "gfx/RenderContext.h"
#include "panels/SpeechTextBox.h"
#include "panels/TownerDialog.h"
#include "ui/PanelBlinkTimer.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace {

// Lists the hero's active quests in a scrolling window of rows and replays the line of the
// selected one. onOpen copies the quests into list_ and enables one entry of rowEnabled_ for each
// that fits; the cursor moves over those entries while firstRow_ says which entry the top row
// shows. Enter or a press on a row leads to openQuestText, which starts the speech box. From then
// until closeText, or until the speech ends in update, textShown_ sends keys and presses to the
// text instead of the list.
constexpr std::int32_t kQuestLogEnter = 13, kQuestLogEscape = 27, kQuestLogSpace = 32;
constexpr std::int32_t kQuestLogWheelUp = 3, kQuestLogWheelDown = 4;
constexpr Rect kQuestLogDock{0, 0, Panel::kDockWidth, Panel::kDockHeight};
constexpr std::int32_t kQuestLogLabelX = 160;

}  // namespace

// The cursor is handed the storage of rowEnabled_ itself, so enabling entries in onOpen is enough
// to tell it where it may stop.
QuestLogPanel::QuestLogPanel(QuestLog& quests, SpeechTextBox* box)
    : Panel(kQuestLogPanel),
      quests_(quests),
      box_(box ? box : &SpeechTextBox::shared()),
      cursor_(kListSize, rowEnabled_.data()) {
    // Row rectangles are relative to the panel. Row 2 starts at y = 50 + 25 * 2 = 100 and is 12
    // high, so a press between two rows hits neither. Row 10, at y = 300, lies below the list and
    // is the place that clears the selection.
    for (std::int32_t k = 0; k < 11; ++k)
        rows_[static_cast<std::size_t>(k)] = {50, 50 + 25 * k, 220, 12};
    setPosition(0, PanelManager::kDockY);
}

QuestLogPanel::~QuestLogPanel() = default;

void QuestLogPanel::setPosition(std::int32_t x, std::int32_t y) {
    setPositionLeft(x, y);
    const Image* picture = pictureOf(kTextBoxPicture);
    const std::int32_t w = picture ? picture->width() : TownerDialog::kSpeechFrameWidth;
    const std::int32_t h = picture ? picture->height() : TownerDialog::kSpeechFrameHeight;
    // Left, top, width, height, then the centre point. The box gets the same six numbers again in
    // openQuestText, so both calls must keep this order.
    textBoxRect_ = {x + 25, y + 24, w, h, x + 25 + w / 2, y + 24 + h / 2};
    box_->setLayout({textBoxRect_[0], textBoxRect_[1], textBoxRect_[2], textBoxRect_[3],
                     textBoxRect_[4], textBoxRect_[5]});
}

std::int32_t QuestLogPanel::enabledCount() const {
    return static_cast<std::int32_t>(
        std::count_if(rowEnabled_.begin(), rowEnabled_.end(), [](std::uint8_t e) { return e; }));
}

void QuestLogPanel::onOpen() {
    box_->heroSpeechExtra = quests_.heroClass;
    box_->stop();
    firstRow_ = 0;
    closeHeld_ = false;
    list_.clear();
    rowEnabled_.fill(0);
    quests_.listActive(list_);
    // Capped at 39 so that the entry with index kNoSelection is never enabled: with 45 active
    // quests, entries 0 to 38 can be chosen and the rest are not shown.
    const std::int32_t count =
        std::min<std::int32_t>(static_cast<std::int32_t>(list_.size()), kNoSelection);
    for (std::int32_t i = 0; i < count; ++i) rowEnabled_[static_cast<std::size_t>(i)] = 1;
    cursor_.setIndex(list_.empty() ? kNoSelection : 0);
    textShown_ = 0;
    if (Log::isOpen()) {
        std::string names;
        for (const QuestState& q : list_)
            names += (names.empty() ? "" : ", ") + std::string(q.name);
        Log::writeLine("PANEL: the quest log lists " + (names.empty() ? "no quest" : names) + ".");
    }
}

void QuestLogPanel::onClose() {
    if (textShown_) box_->stop();
}

// An argument of 0 means the close button is held down; render draws the frame with it pressed.
bool QuestLogPanel::activate(const std::int32_t* args, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (args[i] == 0) {
            closeHeld_ = true;
            return true;
        }
    }
    return false;
}

void QuestLogPanel::openQuestText() {
    const std::int32_t index = cursor_.index();
    if (index == kNoSelection || index < 0 || index >= static_cast<std::int32_t>(list_.size()))
        return;
    playInterfaceSound(66);
    // list_ is a copy made when the panel opened, so the quest is fetched again by its id and the
    // line replayed is the one it has now.
    const QuestState q = quests_.quest(list_[static_cast<std::size_t>(index)].questId);
    textShown_ = 1;
    box_->init({textBoxRect_[0], textBoxRect_[1], textBoxRect_[2], textBoxRect_[3], textBoxRect_[4],
                textBoxRect_[5]});
    if (Log::isOpen()) {
        Log::writeLine("PANEL: the quest log replays line " + std::to_string(q.place) +
                       " of speaker " + std::to_string(q.level) + ".");
    }
    box_->start(q.place, q.placeKind, q.level);
    box_->playVoice(q.placeKind);
}

void QuestLogPanel::closeText() {
    textShown_ = 0;
    box_->stop();
}

// Scrolls the window with the cursor. Moving above the top row shifts it by one entry, while
// landing on the last entry shows the end of the list: with 12 quests, index 11 sets firstRow_ to
// 12 - 9 = 3, and rows 3 to 11 are visible.
void QuestLogPanel::up() {
    cursor_.previous();
    playInterfaceSound(65);
    const std::int32_t index = cursor_.index();
    const std::int32_t count = enabledCount();
    if (index < firstRow_) --firstRow_;
    if (index == count - 1) firstRow_ = std::max(0, count - kRowsShown);
}

void QuestLogPanel::down() {
    cursor_.next();
    playInterfaceSound(65);
    const std::int32_t index = cursor_.index();
    // With firstRow_ 0 the window ends at entry 8, so reaching entry 9 moves it to 1. The
    // no-selection index is left out because it has no row to scroll to.
    if (firstRow_ + kRowsShown <= index && index < kNoSelection) ++firstRow_;
    if (index == 0) firstRow_ = 0;
}

bool QuestLogPanel::onKeyDown(const KeyEvent& event) {
    if (!textShown_) {
        if (event.key == kQuestLogEnter) {
            openQuestText();
            return true;
        }
        if (event.key == keycode::Up) {
            up();
            return true;
        }
        if (event.key == keycode::Down) {
            down();
            return true;
        }
        // Escape is not taken while only the list is shown, so the caller is free to act on it.
        return false;
    }
    if (event.key == kQuestLogEnter || event.key == kQuestLogEscape) {
        closeText();
        return true;
    }
    if (event.key == kQuestLogSpace) {
        if (box_->state() == SpeechTextBox::kPlaying) {
            box_->pause();
        } else {
            box_->resume();
        }
        return true;
    }
    return false;
}

bool QuestLogPanel::onMouseWheel(const MouseEvent& event) {
    if (textShown_) return false;
    // With fewer than two quests there is nowhere to move; the wheel is still taken.
    if (enabledCount() >= 2) {
        if (event.button == kQuestLogWheelUp) up();
        if (event.button == kQuestLogWheelDown) down();
    }
    return true;
}

bool QuestLogPanel::onMouseDown(const MouseEvent& event) {
    // Any press ends the text, even one outside the dock, but only a press inside the dock is
    // reported as taken. It never selects the row under it.
    if (textShown_) {
        closeText();
        return kQuestLogDock.contains(event.x, event.y);
    }
    for (std::int32_t k = 0; k < kRowsShown; ++k) {
        const std::int32_t entry = firstRow_ + k;
        if (entry >= kListSize || !rowEnabled_[static_cast<std::size_t>(entry)]) continue;
        if (!rows_[static_cast<std::size_t>(k)].contains(event.x, event.y)) continue;
        cursor_.setIndex(entry);
        openQuestText();
        return true;
    }
    if (rows_[10].contains(event.x, event.y)) cursor_.setIndex(kNoSelection);
    return kQuestLogDock.contains(event.x, event.y);
}

bool QuestLogPanel::onMouseMove(const MouseEvent& event) {
    return kQuestLogDock.contains(event.x, event.y);
}

void QuestLogPanel::update(std::int32_t elapsedMs) {
    if (box_->state() != SpeechTextBox::kPlaying) return;
    // The box answers false once the speech has run out, which brings the list back without a key.
    // A paused box does not get this far, so its text stays up.
    if (!box_->update(elapsedMs)) textShown_ = 0;
}

void QuestLogPanel::render(RenderContext* context) {
    firstRow_ = std::max(firstRow_, 0);
    if (Image* picture = pictureOf(kQuestPicture)) picture->draw(originX(), originY(), false);
    drawFrame(originX(), closeHeld_);
    std::int32_t markedRow = 0;
    std::int32_t markedWidth = 0;
    for (std::int32_t k = 0; k < kRowsShown; ++k) {
        const std::int32_t entry = firstRow_ + k;
        if (entry >= kListSize || !rowEnabled_[static_cast<std::size_t>(entry)]) continue;
        if (entry >= static_cast<std::int32_t>(list_.size())) continue;
        const std::string name = list_[static_cast<std::size_t>(entry)].name;
        if (context) {
            context->drawText(0, originX() + kQuestLogLabelX,
                              rows_[static_cast<std::size_t>(k)].y + PanelManager::kDockY, name,
                              true);
        }
        // Remembered for the markers, which are drawn after the loop on both sides of this name
        // and so need its width.
        if (entry == cursor_.index()) {
            markedRow = k;
            markedWidth = Font::textWidth(name, fonts::kSmall);
        }
    }
    if (cursor_.index() != kNoSelection) {
        if (ImageSheet* marker = sheetOf(UiBlinkTimer::kSmallMarkerSheet)) {
            const std::int32_t mw = marker->width();
            const std::int32_t frame = UiBlinkTimer::instance().step();
            const std::int32_t y = originY() + rows_[static_cast<std::size_t>(markedRow)].y - 1;
            // The name is centred on x = 160, so the markers stand around its half width. For a
            // name 100 wide and a marker 12 wide, the left one starts at 160 - 50 - 12 - 4 = 94
            // and the right one at 160 + 50 + 2 = 212.
            marker->drawFrame(frame, originX() + kQuestLogLabelX - markedWidth / 2 - mw - 4, y,
                              true);
            marker->drawFrame(frame, originX() + kQuestLogLabelX + markedWidth / 2 + 2, y, true);
        }
    }
    if (!textShown_) return;
    // Shade, then frame, then words: each is drawn over the one before, and the words must come
    // last.
    drawShade(static_cast<float>(textBoxRect_[0]), static_cast<float>(textBoxRect_[1]),
              static_cast<float>(textBoxRect_[2]), static_cast<float>(textBoxRect_[3]));
    if (Image* frame = pictureOf(kTextBoxPicture)) {
        resetColor();
        frame->draw(textBoxRect_[0], textBoxRect_[1], true);
    }
    box_->render(context);
}
