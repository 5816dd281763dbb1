// The waypoint panel (left dock), opened by the waypoint circle the hero stands on: the other
// waypoint levels, and a click on one the hero has found in this difficulty fades the screen
// out and takes him there a second later.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/Panel.h"
#include "ui/Rect.h"

class Player;

class WaypointPanel : public Panel {
  public:
    static constexpr std::int32_t kSlotCount = 8;
    static constexpr int kBackgroundPicture = 31;  // "data\waypoint.cel"
    static constexpr std::int32_t kWaypointIcon = 46;
    static constexpr int kPressSound = 65;  // "titlemov.wav"
    // The journey: fade to black, then after a second the game leaves for the level.
    static constexpr std::int32_t kFadeToBlack = 1;
    static constexpr std::int32_t kJourneyDelayMs = 1000;
    static constexpr std::int32_t kWaypointArrival = 2;
    static constexpr std::int32_t kTravelPicture = 1;
    static constexpr Rect kPanelRect{0, 0, 320, 352};

    static Rect slotRect(std::int32_t slot);

    explicit WaypointPanel(Player& hero);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent&) override { return false; }
    bool onKeyDown(const KeyEvent&) override { return false; }
    bool onMouseUp() override { return closeOnMouseUp(); }
    void update(std::int32_t) override {}
    void render(RenderContext* context) override;
    void renderMask(RenderContext*) override { renderFrameMask(); }
    void onOpen() override;
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionLeft(x, y); }

    // The destinations shown in the slots, in order.
    const std::vector<std::int32_t>& destinations() const { return destinations_; }
    std::int32_t selected() const { return selected_; }
    bool closeButtonHeld() const { return closeHeld_; }

  private:
    // The destination of a slot when the hero has found it, else -1.
    std::int32_t foundDestination(std::int32_t slot) const;
    void startJourney();

    Player& hero_;
    std::vector<std::int32_t> destinations_;
    std::int32_t selected_ = 0;
};
