// The base of the in-game panels: the input the panel manager routes to them, their per-frame
// step, their place on the screen and the drawing passes the HUD view calls, with the base
// behaviour of each.
#pragma once
#include <cstdint>

#include "app/base/InputEvents.h"

class PanelManager;
class RenderContext;

class Panel {
  public:
    // The id is the panel's entry in the manager's table (PanelId), kNoPanel for the popups,
    // the town dialogs and the target name bar.
    explicit Panel(std::int32_t id, std::int32_t originX = 0, std::int32_t originY = 0)
        : id_(id), originX_(originX), originY_(originY) {}
    virtual ~Panel() = default;
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // Each input answers true when the panel took it. A press and a motion come relative to
    // the panel's coordinate space as the manager routes them; a wheel step in screen
    // coordinates.
    virtual bool onMouseDown(const MouseEvent& event) = 0;
    virtual bool onMouseMove(const MouseEvent& event) = 0;
    virtual bool onMouseWheel(const MouseEvent& event) = 0;
    virtual bool onKeyDown(const KeyEvent& event) = 0;
    // A release carries no position.
    virtual bool onMouseUp() { return false; }

    virtual void update(std::int32_t elapsedMs) = 0;

    virtual void render(RenderContext* context) = 0;
    // The second pass, drawn after the docked panels.
    virtual void renderOverlay(RenderContext*) {}
    // The alpha pass drawn after everything else: opaque alpha where the panel covers the
    // screen, so that the interface hides the world there.
    virtual void renderMask(RenderContext*) {}

    // The panel was put into its dock, or taken out of it.
    virtual void onOpen() {}
    virtual void onClose() {}
    // Town dialogs, when the hero enters the town.
    virtual void onLevelChange() {}
    // Forgets what the pointer is over.
    virtual void clearHover() {}
    // A command as a list of count integers: a press on a docked panel's close button is {0},
    // and opening a panel with arguments passes them here.
    virtual bool activate(const std::int32_t* args, std::int32_t count) { return false; }

    // The manager calls it with the interface margin and the dock's (or the HUD's) y.
    virtual void setPosition(std::int32_t x, std::int32_t y) {
        originX_ = x;
        originY_ = y;
    }

    std::int32_t id() const { return id_; }
    std::int32_t originX() const { return originX_; }
    std::int32_t originY() const { return originY_; }
    // The manager whose table holds the panel; null until it is put there.
    PanelManager* manager() const { return manager_; }

  protected:
    // The setPosition of left-dock panels: half the margin in from the screen's edge.
    void setPositionLeft(std::int32_t x, std::int32_t y) {
        originX_ = x / 2;
        originY_ = y;
    }
    // The setPosition of right-dock panels: a margin and a half in (the panel's own
    // coordinates then start 320 pixels right of its origin).
    void setPositionRight(std::int32_t x, std::int32_t y) {
        originX_ = x + x / 2;
        originY_ = y;
    }

  private:
    friend class PanelManager;

    std::int32_t id_;
    std::int32_t originX_;
    std::int32_t originY_;
    PanelManager* manager_ = nullptr;
};
