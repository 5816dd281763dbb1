// The star map panel (centre dock): the night sky in a framed box, one of 32 pictures chosen by
// how far the one-hour countdown of the progress table has run; a click on the map closes it.
#pragma once
#include <cstdint>

#include "ui/Panel.h"
#include "ui/Rect.h"

class ProgressTable;

// Picture 0..31: trunc(the countdown's fraction x 31).
std::int32_t starMapPicture(const ProgressTable& table);

class StarMapPanel : public Panel {
  public:
    static constexpr std::int32_t kBoxWidth = 382;
    static constexpr std::int32_t kBoxHeight = 289;
    static constexpr int kFramePictureCode = 19;  // "data\textbox.cel"
    static constexpr int kStarMixTable = 109;

    // The countdown read from the table; null reads the game's own.
    StarMapPanel(std::int32_t x, std::int32_t y, const ProgressTable* progress = nullptr);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void setPosition(std::int32_t x, std::int32_t y) override;

    Rect box() const { return {boxX_, boxY_, kBoxWidth, kBoxHeight}; }
    std::int32_t pictureNumber() const { return pictureNumber_; }

  private:
    const ProgressTable* progress() const;
    void placeBox();
    // Loads the picture of the countdown's present number when it changed.
    void followCountdown(bool force);

    const ProgressTable* progress_;
    std::int32_t boxX_ = 0, boxY_ = 0;
    std::int32_t pictureNumber_ = 0;
};
