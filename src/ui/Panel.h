// The base of the in-game panels: the input the panel manager routes to them, their per-frame
// step, their place on the screen and the drawing passes the HUD view calls, with the base
// behaviour of each, and the drawing helpers the panels share.
#pragma once
#include <cstdint>

#include "common/InputEvents.h"

class Image;
class ImageSheet;
class InterfaceGraphics;
class PanelManager;
class RenderContext;
class SoundSet;
class Towner;

class Panel {
  public:
    // The size of a docked panel.
    static constexpr std::int32_t kDockWidth = 320;
    static constexpr std::int32_t kDockHeight = 352;
    // Interface pictures the panels draw from.
    static constexpr int kFramePicture = 41;       // "ctrlpan\modernui.png"
    static constexpr int kLargeIconsPicture = 44;  // "data\iconslg.png"
    static constexpr int kSmallIconsPicture = 45;  // "data\iconssm.png"
    static constexpr int kSliderSheet = 21;        // "data\textslid.cel", 12 x 12 frames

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

    // Opens the dialog of a town person (the town dialogs).
    virtual void talkTo(Towner*) {}
    // The panel was put into its dock, or taken out of it.
    virtual void onOpen() {}
    virtual void onClose() {}
    // Town dialogs, when the hero enters the town.
    virtual void onLevelChange() {}
    // A new game starts: what the panel kept of the last one goes, without the side effects
    // of a close (the hero and the level it served are gone).
    virtual void onNewGame() {}
    // Forgets what the pointer is over.
    virtual void clearHover() {}
    // A command as a list of count integers: a press on a docked panel's close button is {0},
    // and opening a panel with arguments passes them here.
    virtual bool activate(const std::int32_t* args, std::int32_t count) { return false; }
    // Asked before an item moves into an open stash or crafting grid; the panel writes its
    // answer into out and leaves it alone when it has none.
    virtual void getTransferTarget(std::int32_t* out, std::int32_t query) {}
    // Two queries nothing asks yet.
    virtual std::int32_t queryA() { return 0; }
    virtual std::int32_t queryB() { return 0; }

    // The manager calls it with the interface margin and the dock's (or the HUD's) y.
    virtual void setPosition(std::int32_t x, std::int32_t y) {
        originX_ = x;
        originY_ = y;
    }
    // The tooltip of a close button: its two lines under the rectangle (screen pixels).
    void showCloseHint(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);

    std::int32_t id() const { return id_; }
    std::int32_t originX() const { return originX_; }
    std::int32_t originY() const { return originY_; }
    // The manager whose table holds the panel; null until it is put there.
    PanelManager* manager() const { return manager_; }

    // The interface pictures, or null while they are not loaded; a picture or sheet of an
    // index, null when there is none.
    static InterfaceGraphics* graphics();
    // The interface pictures, made and handed to the resource manager by the first panel that
    // needs them; a picture that cannot be loaded raises the graphics error.
    static InterfaceGraphics& loadGraphics();
    static Image* pictureOf(int index);
    static ImageSheet* sheetOf(int index);

    // The drawing helpers, in screen pixels. The pieces come from the interface pictures;
    // while those are not loaded nothing is drawn.

    // A vertical scroll bar at the right edge of the box; maximum is at least 1. Style 1 draws
    // the top end pressed, style 2 the bottom end.
    static void drawScrollBar(std::int32_t x, std::int32_t y, std::int32_t width,
                              std::int32_t height, std::int32_t position, std::int32_t maximum,
                              std::int32_t style);
    // The pressed look of a button drawn from the source rectangle of a picture at (x, y).
    static void drawHighlightBox(Image* picture, std::int32_t x, std::int32_t y,
                                 std::int32_t sourceX, std::int32_t sourceY, std::int32_t width,
                                 std::int32_t height);
    // The dark box and hotkey label over a skill or spell slot. A hotkey above 1000 is the
    // key of the other action button (value - 1000), labelled in the other colour.
    static void drawCooldown(RenderContext* context, std::int32_t hotkey, std::int32_t width,
                             std::int32_t remainingMs, std::int32_t x, std::int32_t y);
    // One skill or spell icon, tinted by a town palette colour when that is 0-255.
    static void drawIcon(RenderContext* context, bool large, std::int32_t icon,
                         std::int32_t paletteColour, std::int32_t x, std::int32_t y);
    // An icon in the frame of a kind (1-5; others the plain frame) with a drop shadow.
    static void drawFramedIcon(RenderContext* context, std::int32_t frameKind, bool large,
                               std::int32_t icon, std::int32_t paletteColour, std::int32_t x,
                               std::int32_t y);
    // The docked-panel frame at x with the title of this panel's id and, when closePressed,
    // the close button held down.
    void drawFrame(std::int32_t x, bool closePressed, std::int32_t width = kDockWidth,
                   std::int32_t height = kDockHeight) const;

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
    // The renderMask of docked panels that share it: the dock's rectangle and frame made
    // opaque.
    void renderFrameMask();
    // The onMouseUp of docked panels that share it: a release after a press on the close
    // button closes the panel and is taken.
    bool closeOnMouseUp();
    // Set by the panels that share closeOnMouseUp when their activate gets the close command.
    bool closeHeld_ = false;

    // The interface sound set.
    static SoundSet& sounds();
    // An item sound ("titlemov.wav" 65, "titlslct.wav" 66) flat, unless the set is muted.
    static void playInterfaceSound(int itemSound);

  private:
    friend class PanelManager;

    std::int32_t id_;
    std::int32_t originX_;
    std::int32_t originY_;
    PanelManager* manager_ = nullptr;
};
