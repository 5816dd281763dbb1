// The one tooltip, the hovered item of the interface frame, and the placing of both next to
// what they describe.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Rect.h"

class ITM_BASE;
class RenderContext;

// The tooltip of whatever the pointer is over: lines with "[n]" colour markup under an anchor.
class Tooltip {
  public:
    static Tooltip& global();

    void clear();
    void addLine(const std::string& text) { lines_.push_back(text); }
    // A copy of line index; empty for an index past the lines.
    std::string line(std::size_t index) const;
    std::size_t lineCount() const { return lines_.size(); }
    void setAnchor(const Rect& anchor) { anchor_ = anchor; }
    const Rect& anchor() const { return anchor_; }
    // The box of the lines with a translucent backing; nothing without lines.
    void draw(RenderContext* context) const;

  private:
    std::vector<std::string> lines_;
    Rect anchor_{0, 0, 0, 0};
};

// What the panels fill while they draw and the item popup shows at the end of the same frame.
struct ItemPopupState {
    static ItemPopupState& current();
    // At the start of every interface frame; the shop's open flag stays.
    void resetForFrame();

    const ITM_BASE* item = nullptr;
    Rect anchor{0, 0, 0, 0};
    std::int32_t ownerPanelId = 18;
    std::int32_t explicitPrice = -1;
    bool inShopPage = false;
    bool shopOpen = false;
};

// Where a popup box of width x height goes beside an anchor on a canvas of canvasWidth: below
// it, else above it, else centred in the rows above the HUD beside it; never past 5 pixels
// from the canvas's sides.
struct PopupPlace {
    Rect box;
    std::int32_t centreX;
    std::int32_t centreY;
};
PopupPlace placePopup(std::int32_t width, std::int32_t height, const Rect& anchor,
                      std::int32_t canvasWidth);
