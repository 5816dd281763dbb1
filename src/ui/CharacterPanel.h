// The character sheet (C), in the left dock: four pages of the hero's values chosen by tabs on
// its left edge, the hero's name and class, and the buttons that spend free attribute points.
// Every value text comes from the hero's stats; the panel places and colours them.
#pragma once
#include <cstdint>
#include <vector>

#include "hero/StatText.h"
#include "ui/Panel.h"

class Image;
class Player;

class CharacterPanel : public Panel {
  public:
    static constexpr std::int32_t kCellCount = 77;
    static constexpr std::int32_t kPageCount = 4;
    // pressedControl: none, the close button, or the cell of an attribute button.
    static constexpr std::int32_t kNoControl = -1;
    static constexpr std::int32_t kCloseControl = 0;
    // The cells of the tabs, the name and the class, and of the attribute totals the buttons
    // sit on (strength, magic, dexterity, vitality).
    static constexpr std::int32_t kFirstTabCell = 1;
    static constexpr std::int32_t kNameCell = 5;
    static constexpr std::int32_t kClassCell = 6;
    static constexpr std::int32_t kStrengthButtonCell = 13;
    static constexpr std::int32_t kVitalityButtonCell = 19;
    // Numbered interface pictures of the attribute button, plain and pressed.
    static constexpr int kButtonPicture = 26;
    static constexpr int kButtonHotPicture = 27;

    // In panel coordinates; the centre is x + width / 2, y + height / 2.
    struct Cell {
        std::int16_t x, y, width, height, centreX, centreY;
    };
    static const Cell& cell(std::int32_t n);

    // One text of a page: the cell it is drawn in, centred, and whether it is drawn as plain
    // text rather than in its colour.
    struct CellText {
        std::int32_t cell;
        StatText text;
        bool plain = false;
    };

    explicit CharacterPanel(Player& hero);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void renderMask(RenderContext* context) override;
    bool onMouseUp() override;
    bool activate(const std::int32_t* args, std::int32_t count) override;
    std::int32_t queryA() override { return cell(kFirstTabCell).width; }
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionLeft(x, y); }

    // The texts the page draws, in cell order, with the hero's name and class.
    std::vector<CellText> pageTexts(std::int32_t page) const;

    std::int32_t page() const { return page_; }
    std::int32_t pressedControl() const { return pressedControl_; }
    std::int32_t hoveredTab() const { return hoveredTab_; }

  private:
    // The tab (1-4) under a point, -1 when none.
    static std::int32_t tabAt(std::int32_t px, std::int32_t py);
    // The attribute (stat entry 2-5) of a button cell.
    static std::int32_t attributeOfCell(std::int32_t cellNumber);
    void drawTabs() const;
    void drawButtons() const;

    Player& hero_;
    Image* frameTexture_ = nullptr;
    std::int32_t pressedControl_ = kNoControl;
    std::int32_t hoveredTab_ = -1;
    std::int32_t page_ = 0;
};
