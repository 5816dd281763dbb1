// What every town person's dialog shares: the page block all dialogs write, the two frames'
// layout, the page modes, the keys, presses, wheel and pointer that move between pages, the
// quest topics, the speech page, the shop hand-over and closing.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "panels/SpeechTextBox.h"
#include "ui/OptionCursor.h"
#include "ui/Panel.h"
#include "ui/Rect.h"

class ITM_BASE;
class Towner;

// The page shown.
enum DialogPageMode : std::int32_t {
    kMainPage = 0,
    kTalkPage = 1,
    kIdentifyListPage = 3,
    kSpeechPage = 6,
    kConfirmPage = 7,
    kMessagePage = 8,
    kResultPage = 9,
};

// One block of page data serves all dialogs: only one is open at a time and every page
// builder rewrites what it uses.
struct DialogPageBlock {
    static constexpr std::int32_t kOptionCount = 32;
    static constexpr std::int32_t kLeaveOption = 31;

    std::int32_t hoverFlags = 0;  // bit 0 up arrow, bit 1 down arrow, bit 2 close button
    bool retalk = false;
    std::array<std::uint8_t, kOptionCount> enabled{};
    std::string emptyListText, listText;
    std::int32_t rememberedTopic = 0;
    std::int32_t pageMode = kMainPage;
    std::int32_t backRow = 6;
    std::string title;
    std::int32_t optionScroll = 0;
    std::string question;
    std::int32_t listKind = 0;
    std::string message;
    std::int32_t returnPage = 0;
    std::array<std::string, kOptionCount> labels;
    std::int32_t leaveRow = 7;
    std::int32_t firstTopic = 1;
    std::int32_t listScroll = 0;
    std::string placeLine1, placeLine2;
    std::int32_t rememberedSelection = 0;
    std::vector<std::int32_t> topicTexts;
    // The items of the list page (the elder's identify list); not owned. Null: no list.
    const std::vector<ITM_BASE*>* itemList = nullptr;
    // The item the result page shows.
    ITM_BASE* shownItem = nullptr;
    // The price shown on each row of the list page.
    std::int32_t listPrice = 0;

    std::size_t listSize() const { return itemList ? itemList->size() : 0; }
};

// Where the frames' parts lie, relative to the dialog's origin, from the two frame pictures'
// sizes: W20 x H20 the option frame ("data\textbox2.cel"), W19 x H19 the speech frame.
struct DialogLayout {
    struct Point {
        std::int32_t x, y;
    };
    std::int32_t w19 = 0, h19 = 0, w20 = 0, h20 = 0;
    std::int32_t cs = 0, cb = 0;  // the frames' centre lines
    Rect optionFrame{}, speechFrame{};
    std::array<Rect, 8> optionRows{};
    std::array<Point, 8> optionAnchors{};
    Rect optionClose{}, optionUp{}, optionDown{};
    std::array<Rect, 7> listRows{};
    std::array<Point, 7> listAnchors{};
    Rect speechClose{}, speechUp{}, speechDown{};
    Rect yes{}, no{};
    Point yesAnchor{}, noAnchor{};
    Rect button{};
    Point buttonAnchor{};

    static DialogLayout compute(std::int32_t w20, std::int32_t h20, std::int32_t w19,
                                std::int32_t h19);
    // The speech text box at a dialog origin.
    SpeechTextBox::Layout box(std::int32_t originX, std::int32_t originY) const;
};

// The quests a person can be asked about: their names and that person's line on each.
class DialogQuestTopics {
  public:
    struct Topic {
        std::string name;
        std::int32_t textNumber;
    };
    virtual ~DialogQuestTopics() = default;
    // The installed list, or the hero's quest log.
    static DialogQuestTopics& current();
    static void install(DialogQuestTopics* topics);
    // The started or advanced quests of the current difficulty with a line in the column.
    virtual std::vector<Topic> listForNpc(std::int32_t column) const { return {}; }
};

class TownerDialog : public Panel {
  public:
    // The frame pictures' sizes while they are not loaded.
    static constexpr std::int32_t kSpeechFrameWidth = 591;
    static constexpr std::int32_t kSpeechFrameHeight = 303;
    static constexpr std::int32_t kOptionFrameWidth = 271;
    static constexpr std::int32_t kOptionFrameHeight = 303;
    static constexpr std::int32_t kEnterKey = 13;
    static constexpr std::int32_t kEscapeKey = 27;
    static constexpr std::int32_t kSpaceKey = 32;
    static constexpr std::int32_t kWheelUp = 3;
    static constexpr std::int32_t kWheelDown = 4;

    explicit TownerDialog(std::int32_t kind);
    ~TownerDialog() override;

    static DialogPageBlock& page();
    static const DialogLayout& layout();
    // Once, after the dialogs are built: the layout from the frame pictures (their fallback
    // sizes while not loaded) and the shared speech box bound to it.
    static void initLayout();
    static SpeechTextBox& box();
    // Lets tests drive the dialogs with a box of their own; null goes back to the shared one.
    static void useBox(SpeechTextBox* box);
    static std::int32_t countEnabledOptions();
    static void clearPage();

    // Panel
    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent& event) override;
    bool onKeyDown(const KeyEvent& event) override;
    bool onMouseUp() override { return false; }
    void update(std::int32_t elapsedMs) override;
    void render(RenderContext* context) override;
    void talkTo(Towner* towner) override = 0;
    void onClose() override = 0;
    void setPosition(std::int32_t x, std::int32_t y) override;

    // The dialog's own slots.
    virtual void selectOption() = 0;
    virtual void showMainPage() = 0;
    virtual void showTalkPage() {}
    virtual void showListPage() {}
    virtual void showServiceList() {}
    virtual void openShop();
    virtual void openTraderShop() {}
    virtual void speak() {}
    virtual void showPage7();
    virtual void showPage8();
    virtual void showResultPage() {}

    // One text of an item's row on a speech-frame page, in screen coordinates.
    struct ItemRowText {
        std::int32_t colour;
        std::int32_t x, y;
        std::string text;
        bool rightAligned;  // ends at x
    };
    // The texts of the item rows the page shows: the result page's item, or the visible rows
    // of a list page; none on the other pages.
    std::vector<ItemRowText> itemRowTexts() const;

    std::int32_t kind() const { return kind_; }
    Towner* towner() const { return towner_; }
    OptionCursor& cursor() { return *cursor_; }

  protected:
    // The talk page of the talking dialogs with the prompt.
    void buildTalkPage(const std::string& prompt);
    // The common form of speaking the highlighted topic: the gossip line for option 0.
    void speakTopic(std::int32_t gossip, bool rememberTopic);
    void addQuestTopics();
    // The main page's start: the page cleared, the cursor reset and the common fields.
    void beginMainPage(const std::string& line1, const std::string& line2, const std::string& title,
                       bool resetTopic = true);
    void setOption(std::int32_t option, const std::string& label, bool enabled = true);
    // Closes every panel (this dialog among them) and opens the shop on this person's store;
    // the trader's gamble offer alone with offerPage.
    void openShopPanel(bool offerPage);
    // Closes every panel (this dialog among them).
    void closeDialog();
    void playSelectSound();
    void playMoveSound();

    Towner* towner_ = nullptr;
    std::int32_t kind_;

  private:
    void moveUp();
    void moveDown();
    void enter();
    void toReturnPage();
    void drawOptionPage(RenderContext* context) const;
    void drawSpeechFramePage(RenderContext* context) const;
    void drawSpeechFrame() const;
    void drawMarkers(std::int32_t x, std::int32_t y, std::int32_t textWidth) const;
    void drawListRows(RenderContext* context) const;
    // An item's row: its name in its rarity's colour (red when the hero cannot use it), its
    // price at the row's right (none when below 0), and under the name, indented, its second
    // line (the item's category); at list row `row`, moved down by `drop` pixels.
    void addItemRow(std::vector<ItemRowText>& out, std::int32_t row, const ITM_BASE& item,
                    std::int32_t price, std::int32_t drop) const;
    void drawItemRows(RenderContext* context) const;

    std::unique_ptr<OptionCursor> cursor_;
};
