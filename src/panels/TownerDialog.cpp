// The town dialogs' shared pages, layout, input, speech page, shop hand-over and closing.
#include "panels/TownerDialog.h"

#include <algorithm>

#include "common/KeyCodes.h"
#include "common/Log.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "gfx/RenderContext.h"
#include "hero/Player.h"
#include "items/ItemBase.h"
#include "ui/PanelBlinkTimer.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace {

// Drives a town person's dialog as a set of pages, the current one being pageMode in a single
// static DialogPageBlock. Page builders wipe the block, fill in labels and enabled flags and set
// the mode; the key, wheel and mouse handlers move the cursor over those options and call enter(),
// which picks what follows from mode and cursor. Drawing reads the same block together with
// builtLayout, whose rectangles are relative to the panel, so the origin is added at drawing time.
// initLayout() measures the frame pictures and prepares the speech box, which speakTopic() starts
// and update() or the input handlers end.
constexpr int kOptionFramePicture = 20;  // "data\textbox2.cel"
constexpr int kSpeechFramePicture = 19;  // "data\textbox.cel"
// Frames of the scroll-bar sheet.
constexpr int kDownArrow = 8;
constexpr int kUpArrow = 9;
constexpr int kDownArrowLit = 10;
constexpr int kUpArrowLit = 11;
constexpr int kKnob = 12;
constexpr int kTrack = 13;
constexpr std::int32_t kOptionRowsShown = 6;

// Computed from the fixed frame sizes at first, so layout() has usable rectangles before
// initLayout() measures the pictures.
DialogLayout builtLayout =
    DialogLayout::compute(TownerDialog::kOptionFrameWidth, TownerDialog::kOptionFrameHeight,
                          TownerDialog::kSpeechFrameWidth, TownerDialog::kSpeechFrameHeight);
SpeechTextBox* testBox = nullptr;
DialogQuestTopics* installedTopics = nullptr;

bool optionFrameShown(std::int32_t mode) {
    return mode == kMainPage || mode == kTalkPage;
}

// Modes 2 to 5 show item rows; toReturnPage() uses the same numbers to go back to a list.
bool listMode(std::int32_t mode) {
    return mode >= 2 && mode <= 5;
}

// Calls `visit` (option, row) for each list option drawn: enabled, in the list, on a shown row.
template <typename Visit>
void forEachShownListOption(const DialogPageBlock& p, Visit visit) {
    const std::int32_t size = static_cast<std::int32_t>(p.listSize());
    // With a listScroll of 2 and five items, options 2, 3 and 4 land on rows 0, 1 and 2. A
    // disabled option leaves its row empty instead of pulling the later ones up.
    for (std::int32_t option = p.listScroll;
         option < p.listScroll + kOptionRowsShown && option < size &&
         option < DialogPageBlock::kLeaveOption;
         ++option) {
        if (p.enabled[static_cast<std::size_t>(option)]) visit(option, option - p.listScroll);
    }
}

}  // namespace

// The 20 and 19 in the names are the picture numbers of the option frame and the speech frame; the
// option frame's size comes first.
DialogLayout DialogLayout::compute(std::int32_t w20, std::int32_t h20, std::int32_t w19,
                                   std::int32_t h19) {
    DialogLayout l;
    l.w19 = w19;
    l.h19 = h19;
    l.w20 = w20;
    l.h20 = h20;
    // Centre lines of the two frames: the left edge plus half the width. A w20 of 270 gives 346 +
    // 135 = 481.
    l.cs = 346 + w20 / 2;
    l.cb = 25 + w19 / 2;
    l.optionFrame = {346, 24, w20, h20};
    l.speechFrame = {25, 24, w19, h19};
    for (std::int32_t r = 0; r < 6; ++r) {
        // Rows are 18 high in steps of 24, leaving a gap of 6 that answers no click. The anchor is
        // the row's middle: row 2 starts at 183 and is anchored at 192.
        l.optionRows[r] = {l.cs - 96, 135 + 24 * r, 192, 18};
        l.optionAnchors[r] = {l.cs, 144 + 24 * r};
    }
    // Parked outside the panel so that no click finds it; the leave option has row 7.
    l.optionRows[6] = {-500, -500, 192, 18};
    l.optionAnchors[6] = {l.cs, 288};
    l.optionRows[7] = {l.cs - 96, h20 - 15, 192, 18};
    l.optionAnchors[7] = {l.cs, h20 - 6};
    l.optionClose = {348, 26, 12, 12};
    // The frame's right edge is at 346 + w20, so the arrow starts 15 pixels inside it and, being
    // 12 wide, ends 3 short of it.
    l.optionUp = {w20 + 331, 94, 12, 12};
    l.optionDown = {w20 + 331, h20 + 6, 12, 12};
    for (std::int32_t r = 0; r < 6; ++r) {
        // List rows touch, as height and step are both 34: row 1 covers 106 to 140 and is anchored
        // at its middle, 123.
        l.listRows[r] = {l.cb - 245, 72 + 34 * r, 490, 34};
        l.listAnchors[r] = {l.cb, 89 + 34 * r};
    }
    // The way back from a list, matching the backRow of 6 that initLayout() sets.
    l.listRows[6] = {l.cb - 30, h19 - 3, 60, 14};
    l.listAnchors[6] = {l.cb, h19 + 4};
    l.speechClose = {27, 26, 12, 12};
    l.speechUp = {w19 + 10, 69, 12, 12};
    l.speechDown = {w19 + 10, h19 - 31, 12, 12};
    // With an h19 of 300, YES covers 174 to 186 and NO starts at 188, so a click cannot hit both.
    l.yes = {l.cb - 24, h19 / 2 + 24, 48, 12};
    l.no = {l.cb - 24, h19 / 2 + 38, 48, 12};
    l.yesAnchor = {l.cb, h19 / 2 + 30};
    l.noAnchor = {l.cb, h19 / 2 + 44};
    // Overlaps the YES square, which does no harm because the confirm page tests YES and NO while
    // the message and result pages test this one.
    l.button = {l.cb - 100, h19 / 2 + 17, 200, 14};
    l.buttonAnchor = {l.cb, h19 / 2 + 24};
    return l;
}

SpeechTextBox::Layout DialogLayout::box(std::int32_t originX, std::int32_t originY) const {
    // The corner is shifted by the panel's origin; the last two values are passed on unshifted.
    return {originX + 25, originY + 24, w19, h19, cb, h19 / 2 + 24};
}

namespace {

// The hero's quest log: the open quests with a line for the column's town person.
class HeroQuestTopics : public DialogQuestTopics {
  public:
    std::vector<Topic> listForNpc(std::int32_t column) const override {
        // A kind that reads each column; the last serves every other kind.
        static constexpr std::int32_t kColumnKinds[9] = {0, 1, 4, 5, 6, 7, 8, 9, 3};
        // The reverse of the kind-to-column table in addQuestTopics(): column 4 reads as kind 6,
        // and a column outside 0 to 8 reads as kind 3.
        const std::int32_t kind = column >= 0 && column < 9 ? kColumnKinds[column] : 3;
        const QuestLog& log = Player::instance().quests;
        std::vector<QuestState> open;
        log.listForNpc(kind, open);
        std::vector<Topic> topics;
        for (const QuestState& q : open)
            topics.push_back({q.name, log.npcLine(kind, q.questId).line});
        return topics;
    }
};

}  // namespace

DialogQuestTopics& DialogQuestTopics::current() {
    static HeroQuestTopics heroQuests;
    return installedTopics ? *installedTopics : heroQuests;
}

void DialogQuestTopics::install(DialogQuestTopics* topics) {
    // Only the pointer is kept, so the object must outlive its use; null brings back the hero's
    // own quest log.
    installedTopics = topics;
}

// One block serves every TownerDialog, so remembered choices outlast a single dialog, and two
// dialogs alive at once would overwrite each other's page.
DialogPageBlock& TownerDialog::page() {
    static DialogPageBlock block;
    return block;
}

const DialogLayout& TownerDialog::layout() {
    return builtLayout;
}

SpeechTextBox& TownerDialog::box() {
    return testBox ? *testBox : SpeechTextBox::shared();
}

void TownerDialog::useBox(SpeechTextBox* box) {
    testBox = box;
}

void TownerDialog::initLayout() {
    DialogPageBlock& p = page();
    p.hoverFlags = 0;
    p.optionScroll = 0;
    p.listScroll = 0;
    p.placeLine1.clear();
    p.placeLine2.clear();
    p.title.clear();
    p.emptyListText.clear();
    p.listText.clear();
    p.message.clear();
    // These must agree with the rows DialogLayout::compute() fills: listRows[6] leads back and
    // optionRows[7] leaves.
    p.backRow = 6;
    p.leaveRow = 7;
    const Image* options = pictureOf(kOptionFramePicture);
    const Image* speech = pictureOf(kSpeechFramePicture);
    builtLayout = DialogLayout::compute(options ? options->width() : kOptionFrameWidth,
                                        options ? options->height() : kOptionFrameHeight,
                                        speech ? speech->width() : kSpeechFrameWidth,
                                        speech ? speech->height() : kSpeechFrameHeight);
    // Starts the box at the dock position; setPosition() lays it out again for the panel's actual
    // place.
    box().init(builtLayout.box(0, PanelManager::kDockY));
}

// The leave option is counted too when it is enabled, which is why callers take enabled - 1 for
// the others.
std::int32_t TownerDialog::countEnabledOptions() {
    const DialogPageBlock& p = page();
    return static_cast<std::int32_t>(
        std::count_if(p.enabled.begin(), p.enabled.end(), [](std::uint8_t e) { return e != 0; }));
}

// Leaves the mode, title, optionScroll and topicTexts as they are. Afterwards nothing is enabled,
// so a page that needs the cursor must enable its options again.
void TownerDialog::clearPage() {
    DialogPageBlock& p = page();
    p.hoverFlags = 0;
    p.listScroll = 0;
    for (std::string& label : p.labels) label.clear();
    p.enabled.fill(0);
}

// The cursor is given the address of the shared enabled flags, so page builders must change those
// flags in place; this works because the block is static and outlives the dialog.
TownerDialog::TownerDialog(std::int32_t kind)
    : Panel(kNoPanel),
      kind_(kind),
      cursor_(
          std::make_unique<OptionCursor>(DialogPageBlock::kOptionCount, page().enabled.data())) {
    clearPage();
    page().listKind = 0;
    // Quest topics begin right after option 0, the gossip.
    page().firstTopic = 1;
}

TownerDialog::~TownerDialog() = default;

void TownerDialog::setPosition(std::int32_t x, std::int32_t y) {
    Panel::setPosition(x, y);
    // The box holds screen positions of its own, so it has to be laid out again whenever the panel
    // moves.
    box().setLayout(layout().box(x, y));
}

void TownerDialog::closeDialog() {
    if (Log::isOpen()) Log::writeLine("DIALOG: town person " + std::to_string(kind_) + " closes.");
    if (PanelManager* panels = manager()) {
        panels->closeAll();
    } else {
        // Without a manager nobody else would run the closing, so it is called directly.
        onClose();
    }
}

void TownerDialog::playSelectSound() {
    playInterfaceSound(66);
}

void TownerDialog::playMoveSound() {
    playInterfaceSound(65);
}

// The option is not range-checked and must be below kOptionCount. Apart from the leave option, an
// option with an empty label is not drawn even when enabled.
void TownerDialog::setOption(std::int32_t option, const std::string& label, bool enabled) {
    page().labels[static_cast<std::size_t>(option)] = label;
    page().enabled[static_cast<std::size_t>(option)] = enabled ? 1 : 0;
}

void TownerDialog::beginMainPage(const std::string& line1, const std::string& line2,
                                 const std::string& title, bool resetTopic) {
    clearPage();
    DialogPageBlock& p = page();
    cursor_->setIndex(0);
    p.placeLine1 = line1;
    p.placeLine2 = line2;
    p.title = title;
    p.optionScroll = 0;
    p.listScroll = 0;
    p.pageMode = kMainPage;
    // Zero makes toReturnPage() fall to its default, the main page.
    p.returnPage = 0;
    // When kept, the next talk page opens with the cursor on the topic chosen last.
    if (resetTopic) p.rememberedTopic = 0;
}

void TownerDialog::buildTalkPage(const std::string& prompt) {
    DialogPageBlock& p = page();
    if (p.retalk) {
        // Cleared before talkTo(), so that a talk page built from there does not come straight
        // back here.
        p.retalk = false;
        talkTo(towner_);
        return;
    }
    clearPage();
    // The place name stays over the talk page.
    p.title = prompt;
    // Has to be option 0, because speakTopic() takes index 0 for the gossip.
    setOption(0, "GOSSIP");
    addQuestTopics();
    cursor_->setIndex(std::clamp(p.rememberedTopic, 0, DialogPageBlock::kLeaveOption));
    p.optionScroll = 0;
    p.pageMode = kTalkPage;
    p.returnPage = 1;
    setOption(DialogPageBlock::kLeaveOption, "BACK");
}

void TownerDialog::addQuestTopics() {
    DialogPageBlock& p = page();
    p.topicTexts.clear();
    for (std::int32_t k = p.firstTopic; k < DialogPageBlock::kLeaveOption; ++k)
        setOption(k, "", false);
    // Kind 7 gives column 5, which the hero's topics read back as kind 7. Kinds 2 and 3, and those
    // outside the table, share column 8.
    static const std::int32_t kColumns[] = {0, 1, 8, 8, 2, 3, 4, 5, 6, 7};
    const std::int32_t column = kind_ >= 0 && kind_ < 10 ? kColumns[kind_] : 8;
    const std::vector<DialogQuestTopics::Topic> topics =
        DialogQuestTopics::current().listForNpc(column);
    // Caps the topics by the total number of options, which still counts the leave option; the
    // check inside the loop keeps that one free.
    const std::size_t n = std::min<std::size_t>(
        topics.size(), static_cast<std::size_t>(DialogPageBlock::kOptionCount - p.firstTopic));
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t option = p.firstTopic + static_cast<std::int32_t>(i);
        // The last option stays the way back.
        if (option >= DialogPageBlock::kLeaveOption) break;
        setOption(option, topics[i].name);
        // Entry i belongs to option firstTopic + i, and speakTopic() relies on it: with a
        // firstTopic of 1, option 3 speaks topicTexts[2].
        p.topicTexts.push_back(topics[i].textNumber);
    }
}

void TownerDialog::speakTopic(std::int32_t gossip, bool rememberTopic) {
    DialogPageBlock& p = page();
    clearPage();
    // Still the player's choice, since clearPage() touches neither the cursor nor topicTexts.
    const std::int32_t index = cursor_->index();
    p.rememberedSelection = index;
    if (rememberTopic) p.rememberedTopic = index;
    p.pageMode = kSpeechPage;
    // Stays -1 when the cursor stands on an option that has no topic text.
    std::int32_t text = -1;
    if (index == 0) {
        text = gossip;
    } else {
        const std::int32_t topic = index - p.firstTopic;
        if (topic >= 0 && topic < static_cast<std::int32_t>(p.topicTexts.size()))
            text = p.topicTexts[static_cast<std::size_t>(topic)];
    }
    box().start(text, kTownPersonSpeech, kind_);
    box().playVoice(kTownPersonSpeech);
    if (Log::isOpen()) {
        Log::writeLine("DIALOG: town person " + std::to_string(kind_) + " speaks line " +
                       std::to_string(text) + ".");
    }
}

void TownerDialog::openShop() {
    openShopPanel(false);
}

void TownerDialog::openShopPanel(bool offerPage) {
    clearPage();
    PanelManager* panels = manager();
    if (!panels) return;
    if (Log::isOpen())
        Log::writeLine("DIALOG: town person " + std::to_string(kind_) + " opens the shop.");
    // Must come before togglePanel(); the other way round it would close the shop as well.
    panels->closeAll();
    const std::int32_t activation[] = {2, kind_, offerPage ? 1 : 0};
    panels->togglePanel(kShopPanel, activation, 3);
}

// Options 0 and 1 are YES and NO. The cursor is needed for them, so the list choice being asked
// about is saved in rememberedSelection before the index is reset.
void TownerDialog::showPage7() {
    clearPage();
    page().enabled[0] = 1;
    page().enabled[1] = 1;
    page().rememberedSelection = cursor_->index();
    page().pageMode = kConfirmPage;
    cursor_->setIndex(0);
}

// A single enabled option leaves the arrow keys and the wheel nothing to move to, so Enter or a
// click on the button leads on through toReturnPage().
void TownerDialog::showPage8() {
    clearPage();
    page().enabled[0] = 1;
    page().pageMode = kMessagePage;
    cursor_->setIndex(0);
}

void TownerDialog::update(std::int32_t elapsedMs) {
    if (page().pageMode != kSpeechPage || box().state() != SpeechTextBox::kPlaying) return;
    // True means the line is still running; false ends it and brings the talk page back. A paused
    // box does not get this far, so its page stays.
    if (box().update(elapsedMs)) return;
    if (Log::isOpen())
        Log::writeLine("DIALOG: town person " + std::to_string(kind_) + " ends his line.");
    showTalkPage();
}

// returnPage says where a confirm, message or result page came from: 1 is the talk page, 2 to 5
// are lists, 6 is the shop, and other values lead to the main page.
void TownerDialog::toReturnPage() {
    const std::int32_t back = page().returnPage;
    switch (back) {
        case 1:
            showTalkPage();
            break;
        case 2:
        case 4:
        case 5:
            showListPage();
            break;
        case 3:
            showServiceList();
            break;
        case 6:
            openShop();
            break;
        default:
            showMainPage();
            break;
    }
}

void TownerDialog::enter() {
    // Read once up front, because the calls below change pageMode.
    const std::int32_t mode = page().pageMode;
    if (mode == kMainPage || mode == kTalkPage) {
        selectOption();
    } else if (mode == kSpeechPage) {
        box().pause();
        box().stop();
        showTalkPage();
    } else if (mode >= kConfirmPage && mode <= kResultPage) {
        // YES is a choice for selectOption() to carry out; NO and the single button of the other
        // pages just go back.
        if (mode == kConfirmPage && cursor_->index() == 0) {
            selectOption();
        } else {
            toReturnPage();
        }
    } else if (cursor_->index() == DialogPageBlock::kLeaveOption) {
        selectOption();
    } else {
        // Choosing an item in a list does not act at once but asks on the confirm page first.
        showPage7();
    }
    playSelectSound();
}

void TownerDialog::moveUp() {
    DialogPageBlock& p = page();
    playMoveSound();
    cursor_->previous();
    const std::int32_t index = cursor_->index();
    const std::int32_t enabled = countEnabledOptions();
    std::int32_t& scroll = listMode(p.pageMode) ? p.listScroll : p.optionScroll;
    // Other pages, such as YES and NO, move the cursor but have nothing to scroll.
    if (!optionFrameShown(p.pageMode) && !listMode(p.pageMode)) return;
    if (index < scroll) --scroll;
    // Landing on the leave option shows the end of the list: with 10 enabled options, 9 besides
    // leaving, scroll becomes 3 and options 3 to 8 are visible.
    if (index == DialogPageBlock::kLeaveOption && enabled - 1 > kOptionRowsShown)
        scroll = enabled - 7;
}

void TownerDialog::moveDown() {
    DialogPageBlock& p = page();
    playMoveSound();
    cursor_->next();
    const std::int32_t index = cursor_->index();
    std::int32_t& scroll = listMode(p.pageMode) ? p.listScroll : p.optionScroll;
    if (!optionFrameShown(p.pageMode) && !listMode(p.pageMode)) return;
    // At scroll 0, reaching option 6 makes scroll 1, so options 1 to 6 are shown. The leave option
    // is exempt because it has a fixed row of its own.
    if (index >= scroll + kOptionRowsShown && index < DialogPageBlock::kLeaveOption) ++scroll;
    // Coming round to the first option again returns the view to the top.
    if (index == 0) scroll = 0;
}

bool TownerDialog::onKeyDown(const KeyEvent& event) {
    DialogPageBlock& p = page();
    if (event.key == kSpaceKey && p.pageMode == kSpeechPage) {
        if (box().state() == SpeechTextBox::kPlaying) {
            box().pause();
        } else {
            box().resume();
        }
    } else if (event.key == kEscapeKey) {
        // Escape goes up one step at a time: a line being spoken returns to the talk page, other
        // pages return to the main page, and the main page closes the dialog.
        if (p.pageMode == kMainPage) {
            closeDialog();
        } else if (p.pageMode == kSpeechPage) {
            box().stop();
            showTalkPage();
        } else {
            showMainPage();
            playSelectSound();
        }
        return true;
    } else if (event.key == kEnterKey) {
        enter();
    }
    // The speech page has no enabled options after clearPage(), so the arrow keys do nothing
    // there.
    if (countEnabledOptions() > 1) {
        if (event.key == keycode::Up) moveUp();
        if (event.key == keycode::Down) moveDown();
    }
    return true;
}

bool TownerDialog::onMouseWheel(const MouseEvent& event) {
    if (countEnabledOptions() > 1) {
        if (event.button == kWheelUp) moveUp();
        if (event.button == kWheelDown) moveDown();
    }
    return true;
}

bool TownerDialog::onMouseDown(const MouseEvent& event) {
    const DialogLayout& l = layout();
    DialogPageBlock& p = page();
    const std::int32_t x = event.x;
    const std::int32_t y = event.y;
    // Only the frame on the screen answers at its close square and arrows.
    const bool optionFrame = optionFrameShown(p.pageMode);
    const Rect& close = optionFrame ? l.optionClose : l.speechClose;
    const Rect& up = optionFrame ? l.optionUp : l.speechUp;
    const Rect& down = optionFrame ? l.optionDown : l.speechDown;
    // Tested before the page's own areas because on the speech page a click elsewhere ends the
    // line.
    if (close.contains(x, y)) {
        closeDialog();
        playSelectSound();
        return true;
    }
    if (up.contains(x, y)) {
        // Stops at option 0, whereas the Up key hands the move to the cursor from there too.
        if (cursor_->index() > 0 && countEnabledOptions() > 1) moveUp();
        return true;
    }
    if (down.contains(x, y)) {
        // Likewise the arrow does not go past the leave option.
        if (cursor_->index() < DialogPageBlock::kLeaveOption && countEnabledOptions() > 1)
            moveDown();
        return true;
    }
    switch (p.pageMode) {
        case kMainPage:
        case kTalkPage:
            for (std::int32_t row = 0; row < 8; ++row) {
                if (!l.optionRows[static_cast<std::size_t>(row)].contains(x, y)) continue;
                if (row == p.leaveRow) {
                    cursor_->setIndex(DialogPageBlock::kLeaveOption);
                    const std::int32_t enabled = countEnabledOptions();
                    // The same end-of-list position that moveUp() sets on reaching the leave
                    // option.
                    if (enabled - 1 > kOptionRowsShown) p.optionScroll = enabled - 7;
                    enter();
                } else if (row < kOptionRowsShown) {
                    // Rows count from the scroll position: with optionScroll 2, a click on row 3
                    // means option 5. A disabled option ignores the click.
                    const std::int32_t option = p.optionScroll + row;
                    if (option < DialogPageBlock::kOptionCount &&
                        p.enabled[static_cast<std::size_t>(option)]) {
                        cursor_->setIndex(option);
                        enter();
                    }
                }
                break;
            }
            break;
        case kSpeechPage:
            enter();
            break;
        case kConfirmPage:
            if (l.yes.contains(x, y) || l.no.contains(x, y)) {
                // Index 0 for YES is what enter() tests on the confirm page.
                cursor_->setIndex(l.yes.contains(x, y) ? 0 : 1);
                enter();
            }
            break;
        case kMessagePage:
        case kResultPage:
            if (l.button.contains(x, y)) enter();
            break;
        default:
            for (std::int32_t row = 0; row < 7; ++row) {
                if (!l.listRows[static_cast<std::size_t>(row)].contains(x, y)) continue;
                // With listScroll 3, row 1 means option 4, while the back row stands for the leave
                // option at any scroll.
                const std::int32_t option =
                    row == p.backRow ? DialogPageBlock::kLeaveOption : p.listScroll + row;
                if (option < DialogPageBlock::kOptionCount &&
                    p.enabled[static_cast<std::size_t>(option)]) {
                    cursor_->setIndex(option);
                    enter();
                }
                break;
            }
            break;
    }
    return true;
}

bool TownerDialog::onMouseMove(const MouseEvent& event) {
    const DialogLayout& l = layout();
    DialogPageBlock& p = page();
    if (l.optionClose.contains(event.x, event.y) || l.speechClose.contains(event.x, event.y)) {
        // The flags are 1 for the up arrow, 2 for the down arrow and 4 for the close square. They
        // add up while the pointer goes from one spot straight to another; the first move that
        // hits none clears them.
        p.hoverFlags |= 4;
        return true;
    }
    if (optionFrameShown(p.pageMode) || listMode(p.pageMode)) {
        const bool options = optionFrameShown(p.pageMode);
        const Rect& up = options ? l.optionUp : l.speechUp;
        const Rect& down = options ? l.optionDown : l.speechDown;
        if (up.contains(event.x, event.y)) {
            p.hoverFlags |= 1;
            return true;
        }
        if (down.contains(event.x, event.y)) {
            p.hoverFlags |= 2;
            return true;
        }
    }
    p.hoverFlags = 0;
    return false;
}

void TownerDialog::render(RenderContext* context) {
    const std::int32_t mode = page().pageMode;
    if (optionFrameShown(mode)) {
        drawOptionPage(context);
    } else if (mode == kSpeechPage) {
        drawSpeechFrame();
        box().render(context);
    } else {
        drawSpeechFramePage(context);
    }
    resetColor();
}

void TownerDialog::drawMarkers(std::int32_t x, std::int32_t y, std::int32_t textWidth) const {
    ImageSheet* marker = sheetOf(UiBlinkTimer::kSmallMarkerSheet);
    if (!marker) return;
    const std::int32_t mw = marker->width();
    const std::int32_t mh = marker->height();
    const std::int32_t frame = UiBlinkTimer::instance().step();
    // x is the middle of the text. With x 100, text 40 wide and a marker 10 wide, the left marker
    // starts at 100 - 5 - 20 - 10 = 65 and the right one at 100 + 20 + 10 - 5 - 2 = 123, beside
    // text running from 80 to 120.
    marker->drawFrame(frame, originX() + x - mw / 2 - textWidth / 2 - mw,
                      originY() + y - mh / 2 - 1, false);
    marker->drawFrame(frame, originX() + x + textWidth / 2 + mw - mw / 2 - 2,
                      originY() + y - mh / 2 - 1, false);
}

void TownerDialog::drawOptionPage(RenderContext* context) const {
    const DialogLayout& l = layout();
    const DialogPageBlock& p = page();
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    drawShade(static_cast<float>(ox + l.optionFrame.x), static_cast<float>(oy + l.optionFrame.y),
              static_cast<float>(l.w20), static_cast<float>(l.h20));
    if (Image* frame = pictureOf(kOptionFramePicture)) {
        frame->draw(ox + l.optionFrame.x, oy + l.optionFrame.y, false);
        frame->drawRegion(0, ox + 348, oy + 88, 0, 0, l.w20 - 4, 2, false);
    }
    if (ImageSheet* bar = sheetOf(kSliderSheet)) {
        bar->drawFrame((p.hoverFlags & 1) ? kUpArrowLit : kUpArrow, ox + l.optionUp.x,
                       oy + l.optionUp.y, false);
        bar->drawFrame((p.hoverFlags & 2) ? kDownArrowLit : kDownArrow, ox + l.optionDown.x,
                       oy + l.optionDown.y, false);
        for (std::int32_t k = 0; k <= 16; ++k)
            bar->drawFrame(kTrack, ox + l.optionUp.x, oy + 106 + 12 * k, false);
        const std::int32_t enabled = countEnabledOptions();
        std::int32_t before = 0;
        // Counts enabled options before the cursor, so gaps left by disabled ones do not shift the
        // knob.
        for (std::int32_t k = 0; k < cursor_->index() && k < DialogPageBlock::kOptionCount; ++k)
            before += p.enabled[static_cast<std::size_t>(k)] ? 1 : 0;
        // Guards the division when one option or none is enabled. With 5 enabled and 2 before the
        // cursor, f is 0.5 and the knob sits at 106 + 12 * 8 = 202; on the last one it reaches
        // 298, the final track piece.
        const double f = enabled > 1 ? static_cast<double>(before) / (enabled - 1) : 0.0;
        bar->drawFrame(kKnob, ox + l.optionUp.x, oy + 106 + 12 * static_cast<std::int32_t>(16 * f),
                       false);
    }
    // Frame and scroll bar are drawn without the context; just the text and its markers need it.
    if (!context) return;
    if (!p.placeLine2.empty()) {
        context->drawText(4, ox + l.cs, oy + 40, p.placeLine1, true);
        context->drawText(4, ox + l.cs, oy + 61, p.placeLine2, true);
    } else if (!p.placeLine1.empty()) {
        context->drawText(4, ox + l.cs, oy + 51, p.placeLine1, true);
    }
    if (!p.title.empty()) context->drawText(4, ox + l.cs, oy + 108, p.title, true);
    context->drawText((p.hoverFlags & 4) ? 2 : 4, ox + 348, oy + 26, "X", false);
    for (std::int32_t option = p.optionScroll;
         option < p.optionScroll + kOptionRowsShown && option < DialogPageBlock::kLeaveOption;
         ++option) {
        const std::string& label = p.labels[static_cast<std::size_t>(option)];
        const auto& anchor = l.optionAnchors[static_cast<std::size_t>(option - p.optionScroll)];
        const bool enabled = p.enabled[static_cast<std::size_t>(option)] != 0;
        if (label.empty()) continue;
        // The boy's disabled lines read as his sentence.
        const bool sentence = !enabled && kind_ == 6 && option >= 1 && option <= 3;
        if (!enabled && !sentence) continue;
        context->drawText(enabled ? 0 : 4, ox + anchor.x, oy + anchor.y - 6, label, true);
        if (enabled && option == cursor_->index())
            drawMarkers(anchor.x, anchor.y, Font::textWidth(label, fonts::kSmall));
    }
    // Drawn outside the loop at its own anchor, so it stays visible whatever the scroll.
    const std::string& leave = p.labels[DialogPageBlock::kLeaveOption];
    const auto& anchor = l.optionAnchors[7];
    context->drawText(0, ox + anchor.x, oy + anchor.y - 6, leave, true);
    if (cursor_->index() == DialogPageBlock::kLeaveOption)
        drawMarkers(anchor.x, anchor.y, Font::textWidth(leave, fonts::kSmall));
}

void TownerDialog::drawSpeechFrame() const {
    const DialogLayout& l = layout();
    drawShade(static_cast<float>(originX() + l.speechFrame.x),
              static_cast<float>(originY() + l.speechFrame.y), static_cast<float>(l.w19),
              static_cast<float>(l.h19));
    if (Image* frame = pictureOf(kSpeechFramePicture))
        frame->draw(originX() + l.speechFrame.x, originY() + l.speechFrame.y, false);
}

void TownerDialog::drawSpeechFramePage(RenderContext* context) const {
    const DialogLayout& l = layout();
    const DialogPageBlock& p = page();
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    drawSpeechFrame();
    if (Image* frame = pictureOf(kSpeechFramePicture)) {
        frame->drawRegion(0, ox + 27, oy + 64, 0, 0, l.w19 - 4, 2, false);
        frame->drawRegion(0, ox + 27, oy + l.h19 - 16, 0, 0, l.w19 - 4, 2, false);
    }
    if (!context) return;
    // An empty list swaps the prompt for the page's empty-list text.
    const std::string& prompt = p.listSize() > 0 ? p.listText : p.emptyListText;
    if (!prompt.empty()) context->drawText(4, ox + l.cb - 122, oy + 40, prompt, true);
    const std::int32_t gold = Player::instance().inventory.backpack.goldTotal();
    context->drawText(4, ox + l.cb + 168, oy + 40, "YOUR GOLD : " + std::to_string(gold), true);
    switch (p.pageMode) {
        case kConfirmPage: {
            context->drawText(0, ox + l.cb, oy + l.h19 / 2 - 8, p.question, true);
            context->drawText(0, ox + l.cb, oy + l.yes.y, "YES", true);
            context->drawText(0, ox + l.cb, oy + l.no.y, "NO", true);
            const bool yes = cursor_->index() == 0;
            const Rect& chosen = yes ? l.yes : l.no;
            drawMarkers(l.cb, chosen.y + 7, Font::textWidth(yes ? "YES" : "NO", fonts::kSmall));
            break;
        }
        case kMessagePage:
            context->drawText(0, ox + l.cb, oy + l.button.y, p.message, true);
            drawMarkers(l.cb, l.button.y + 7, Font::textWidth(p.message, fonts::kSmall));
            break;
        case kResultPage:
            drawItemRows(context);
            context->drawText(0, ox + l.cb - 215, oy + 87, "THIS ITEM IS:", true);
            context->drawText(0, ox + l.cb, oy + l.button.y, "CONTINUE", true);
            drawMarkers(l.cb, l.button.y + 7, Font::textWidth("CONTINUE", fonts::kSmall));
            break;
        default: {
            drawListRows(context);
            const auto& back = l.listAnchors[6];
            context->drawText(0, ox + back.x, oy + back.y - 6, "BACK", true);
            if (cursor_->index() == DialogPageBlock::kLeaveOption)
                drawMarkers(back.x, back.y, Font::textWidth("BACK", fonts::kSmall));
            break;
        }
    }
    context->drawText((p.hoverFlags & 4) ? 2 : 4, ox + 27, oy + 26, "X", false);
}

void TownerDialog::drawListRows(RenderContext* context) const {
    const DialogLayout& l = layout();
    const DialogPageBlock& p = page();
    drawItemRows(context);
    forEachShownListOption(p, [&](std::int32_t option, std::int32_t row) {
        // On the leave option no row matches, and drawSpeechFramePage() marks BACK instead.
        if (option != cursor_->index()) return;
        ImageSheet* marker = sheetOf(UiBlinkTimer::kSmallMarkerSheet);
        if (!marker) return;
        const Rect& r = l.listRows[static_cast<std::size_t>(row)];
        const std::int32_t mw = marker->width();
        const std::int32_t mh = marker->height();
        const std::int32_t frame = UiBlinkTimer::instance().step();
        // Centres the marker 6 pixels below the row's top, level with the item's name and not with
        // the middle of the 34-pixel row.
        const std::int32_t y = originY() + r.y - mh / 2 + 6;
        marker->drawFrame(frame, originX() + l.cb - mw / 2 - 245 - mw, y, false);
        marker->drawFrame(frame, originX() + l.cb + 245 + mw - mw / 2 - 2, y, false);
    });
}

// Works out text, colour and place without drawing; drawItemRows() then draws the result. Pages
// that show no items give an empty list.
std::vector<TownerDialog::ItemRowText> TownerDialog::itemRowTexts() const {
    const DialogPageBlock& p = page();
    std::vector<ItemRowText> texts;
    if (p.pageMode == kResultPage) {
        // The identified item under "THIS ITEM IS:", without a price.
        if (p.shownItem) addItemRow(texts, 1, *p.shownItem, -1, 4 + 24);
    } else if (listMode(p.pageMode)) {
        forEachShownListOption(p, [&](std::int32_t option, std::int32_t row) {
            addItemRow(texts, row, *(*p.itemList)[static_cast<std::size_t>(option)], p.listPrice,
                       0);
        });
    }
    return texts;
}

void TownerDialog::addItemRow(std::vector<ItemRowText>& out, std::int32_t row, const ITM_BASE& item,
                              std::int32_t price, std::int32_t drop) const {
    const Rect& r = layout().listRows[static_cast<std::size_t>(row)];
    std::int32_t colour = 0;
    // The first matching flag decides the colour, so an item with several of them takes the
    // earliest in this order.
    if (item.flags & ITM_BASE::kMagic) {
        colour = 3;
    } else if (item.flags & ITM_BASE::kRare) {
        colour = 6;
    } else if (item.flags & ITM_BASE::kUnique) {
        colour = 4;
    } else if (item.flags & ITM_BASE::kSet) {
        colour = 8;
    }
    // Has to follow the flag colours, since an item whose requirements the hero does not meet
    // shows colour 2 whatever its kind.
    if (!Player::instance().inventory.backpack.meetsRequirements(item)) colour = 2;
    const std::int32_t x = originX() + r.x;
    const std::int32_t y = originY() + r.y + drop;
    std::string name;
    item.displayName(name);
    out.push_back({colour, x, y, name, false});
    // A negative price means no price, as on the result page. The x given is the row's right edge,
    // where the number must end.
    if (price >= 0) out.push_back({0, x + r.width, y, std::to_string(price), true});
    // The category ("MAGIC ITEM", "POTION" ...) is the second line of an item's name.
    std::string second;
    if (item.categoryText(second)) out.push_back({colour, x + 16, y + 12, second, false});
}

void TownerDialog::drawItemRows(RenderContext* context) const {
    for (const ItemRowText& line : itemRowTexts()) {
        // Right-aligned text is moved left by its own width: a price 20 pixels wide that ends at
        // 600 is drawn from 580.
        const std::int32_t x =
            line.rightAligned ? line.x - Font::textWidth(line.text, fonts::kSmall) : line.x;
        context->drawText(static_cast<TextColor>(line.colour), x, line.y, line.text, false);
    }
}
