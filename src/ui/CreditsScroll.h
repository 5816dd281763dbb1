// The credits roll: the wrapped lines moving up through a box, cut at its top and bottom edges.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One line as it is drawn this frame: its canvas y and the pixel rows cut from its glyphs.
struct CreditsLineView {
    const std::string* text = nullptr;
    std::int32_t x = 0;  // the centre
    std::int32_t y = 0;
    std::int32_t cutTop = 0;
    std::int32_t cutBottom = 0;
};

class CreditsScroll {
  public:
    enum State : std::int32_t { kIdle = 0, kLaidOut = 1, kScrolling = 2, kStopped = 3 };

    static constexpr std::int32_t kBoxX = 40;
    static constexpr std::int32_t kBoxY = 60;
    static constexpr std::int32_t kBoxWidth = 560;
    static constexpr std::int32_t kBoxHeight = 400;
    static constexpr std::int32_t kCentreX = 320;
    static constexpr std::int32_t kCentreY = 260;
    static constexpr std::int32_t kLineHeight = 14;
    static constexpr std::int32_t kWrapWidth = 480;
    static constexpr float kSpeed = 0.018f;  // pixels per millisecond

    // Places the box at the origin, wraps the text upper-cased in the small font and starts
    // scrolling from just below the box.
    void layOut(std::int32_t originX, std::int32_t originY, const std::string& text);
    // Moves the lines up while scrolling.
    void advance(std::int32_t milliseconds);
    void stop() { state_ = kStopped; }

    // The lines inside the box now, top first; empty once the last line has left it.
    std::vector<CreditsLineView> visibleLines() const;

    State state() const { return state_; }
    float scrollPosition() const { return scrollPosition_; }
    const std::vector<std::string>& lines() const { return lines_; }
    std::int32_t boxX() const { return boxX_; }
    std::int32_t boxY() const { return boxY_; }

  private:
    std::vector<std::string> lines_;
    std::int32_t boxX_ = kBoxX;
    std::int32_t boxY_ = kBoxY;
    std::int32_t boxWidth_ = kBoxWidth;
    std::int32_t boxHeight_ = kBoxHeight;
    std::int32_t centreX_ = kCentreX;
    std::int32_t centreY_ = kCentreY;
    State state_ = kIdle;
    float scrollPosition_ = 0.0f;  // canvas y of the first line
    float speed_ = kSpeed;
};
