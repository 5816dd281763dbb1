// The window's OpenGL state: the canvas of 600 rows, the world and interface render targets,
// zoom, fades, screen shake and screenshots.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gfx/Color.h"
#include "gfx/DrawRecord.h"
#include "gfx/DrawnArea.h"
#include "gfx/OpaqueCover.h"
#include "gfx/ScreenCapture.h"
#include "gfx/ScreenFade.h"
#include "gfx/ScreenGeometry.h"
#include "gfx/ScreenShake.h"

class Palette;
class RenderContext;

// Whether the screen builds its rendering context (from the archives) or runs without one
// (tools and tests of the screen alone).
enum class ScreenContext { FromArchives, None };

class GameScreen {
  public:
    // Starts GLEW, works out the canvas for the window, makes the two targets (none with
    // noFramebuffers) and the rendering context around the town palette. Raises
    // gfxerror::gfxError "Glew init, ..." or "Screen init, ...".
    GameScreen(int windowWidth, int windowHeight, bool noFramebuffers,
               ScreenContext context = ScreenContext::FromArchives);
    ~GameScreen();
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    void computeGeometry(int windowWidth, int windowHeight);
    // Projection and blending for the window, then the two targets; raises "Screen init, ..."
    // when a target cannot be made complete.
    void createTargets(int windowWidth, int windowHeight);
    void deleteTargets();

    // Draw into target A (the world); the canvas starts opaque black. Between a begin and its
    // end the drawing primitives record where they draw (DrawnArea.h): the alpha fill and the
    // presents cover only that, and a world with nothing drawn is presented as a black clear.
    // With drawWorldInWindow on, where the present would lay one texel on each window pixel,
    // unmoved and untinted, the pass is drawn straight into the window instead (the picture
    // the present would show, without its pixels drawn a second time; the rasteriser may round
    // a rare blended or shaded pixel one step the other way) and its present has nothing left
    // to do. Target A then keeps its older picture: once a present comes with no pass before
    // it, passes keep to target A.
    void beginWorld();
    void endWorld();
    // Target A over the window with the zoom, the tint and the shake.
    void presentWorld();
    // For a caller that presents each world pass once, right after it, and shows nothing of the
    // world's alpha (the game's frame): lets passes go straight into the window. Off by default.
    void drawWorldInWindow(bool on) { worldInWindowAllowed_ = on; }
    // Whether the last world pass went straight into the window.
    bool worldInWindow() const { return worldInWindow_; }
    // Draw into target B (the interface); it starts transparent.
    void beginInterface();
    void endInterface();
    void presentInterface();

    // A whole frame of the interface over a world with nothing drawn (the menus), drawn by
    // drawInterface: a rehearsal of it, which draws nothing, finds what changed since the last
    // such frame, and only that is drawn again into target B and, where the window keeps its
    // pixels across a buffer swap, onto the window. The pixels are those of the full passes.
    // Without targets a frame that changed is drawn whole in the single pass (beginWorld,
    // drawInterface, endWorld). Where the window's own back buffer can be shown by a copy
    // (platform::canCopyBackBuffer), each frame is shown so and the back buffer keeps it: the
    // next needs only its changed part drawn and copied, with or without targets. False when the
    // window needs no swap: nothing changed and nothing was drawn, or the frame was copied.
    // drawInterface may run more than once: it must change no state.
    bool drawStillFrame(const std::function<void()>& drawInterface);
    // The next still frame is drawn whole: a frame in between drew the world or the window.
    void forgetStillFrame() { stillKnown_ = false; }

    // A frame of the game: the interface first, into target B, which keeps it from frame to
    // frame; a rehearsal of drawInterface (as a still frame's) finds what changed since the last
    // one, and only that is drawn again. Then the world pass (drawWorld; none keeps target A's
    // last picture), and the presents of A and B. Where the world goes straight into the window
    // and B is laid over it texel for pixel, a world draw that would land wholly on B's opaque
    // texels is left out: the present hides it whole, so the pixels are those of a frame with
    // it. Without targets: the world and the interface in one pass, straight into the window.
    // drawInterface may run more than once: it must change no state.
    void drawGameFrame(const std::function<void()>& drawWorld,
                       const std::function<void()>& drawInterface);

    // Zooms 0 to 0.35 show less of the canvas, larger; others are ignored.
    void setZoom(float zoom);
    // Shake and fade by the frame's milliseconds.
    void update(int ms);
    // The window's pixels as they stand.
    std::unique_ptr<ScreenCapture> capture();
    // Scales the rectangle (x0, y0)-(x1, y1) of target B to the canvas width, centred vertically.
    void stretchToCanvas(int x0, int y0, int x1, int y1);

    // Tint mode (TintMode) with the fade timer restarted.
    void setTintMode(std::int32_t mode);
    std::int32_t tintMode() const { return fade_.tintMode; }
    void setOwnTint(const Color& tint) { fade_.ownTint = tint; }
    void setFadeTint(const Color& tint) { fade_.fadeTint = tint; }
    const ScreenFade& fade() const { return fade_; }

    // The rendering context (null when built without one).
    RenderContext* context() const { return context_.get(); }
    ScreenShake& shake() { return shake_; }
    const ScreenGeometry& geometry() const { return geometry_; }
    const ZoomWindow& zoomWindow() const { return zoom_; }
    // Where the last passes drew in targets A and B.
    const DrawnArea& drawnA() const { return drawnA_; }
    const DrawnArea& drawnB() const { return drawnB_; }
    float zoom() const { return zoom_.zoom; }
    float canvasWidth() const { return geometry_.canvasWidth; }
    float canvasHeight() const { return geometry_.canvasHeight; }
    float canvasWidthB() const { return geometry_.canvasWidthB; }
    float canvasHeightB() const { return geometry_.canvasHeightB; }
    std::int32_t viewShift() const { return viewShift_; }
    bool noFramebuffers() const { return noFramebuffers_; }
    float presentX() const { return presentX_; }
    std::uint32_t textureA() const { return textureA_; }
    std::uint32_t textureB() const { return textureB_; }
    std::uint32_t framebufferA() const { return framebufferA_; }
    std::uint32_t framebufferB() const { return framebufferB_; }
    std::uint32_t windowFramebuffer() const { return windowFramebuffer_; }

  private:
    void applyTint() const;
    void windowView() const;
    // The window's viewport with the canvas projected onto it, for drawing without targets.
    void canvasInWindow() const;
    // A rectangle of the canvas as the window pixels it covers when drawn without targets.
    TexelRect canvasRectInWindow(const TexelRect& r) const;
    // A still frame without targets: drawn whole in one pass into the window, its changed part
    // over the last one where the back buffer is copied to the screen, or not at all.
    bool drawStillFrameInWindow(const std::function<void()>& drawInterface);
    void makeTarget(std::uint32_t framebuffer, std::uint32_t texture) const;
    void bindWindow() const;
    // Target B's quad over the window, only where its drawn area can show.
    void presentDrawnInterface() const;
    // B's quad through the scissor of window rectangle w: where B's texels are known to be
    // opaque and land texel for pixel, with the blend off (the same pixels, without reading
    // the window's).
    void presentInterfaceIn(const TexelRect& w, bool opaqueKnown) const;
    // The window rectangles (top-down) whose pixels sample the texels of these rectangles of
    // target B, joined where they overlap.
    std::vector<TexelRect> windowRectsOf(const std::vector<TexelRect>& texels) const;
    // Target B bound for drawing, with its viewport and projection.
    void bindInterfaceTarget() const;
    // A digest of everything besides the interface's draws that a still frame's pixels
    // depend on: sizes, the tint, the window.
    std::uint64_t stillLook() const;
    // A still frame over the targets: whole, its changed part, or nothing.
    bool drawStillFrameWithTargets(const std::function<void()>& drawInterface);
    // The passes of a still frame drawn whole.
    void drawStillFrameWhole(const std::function<void()>& drawInterface);
    // Makes target A opaque where it was drawn, once per world pass, for a present that blends.
    void fillWorldAlpha();
    // Whether the present maps every window pixel onto one texel of target A.
    bool worldTexelForPixel() const;
    // Whether a world pass begun now may go straight into the window (see beginWorld).
    bool worldMayGoToWindow() const;
    // Whether target B's present maps every window pixel onto one of its texels.
    bool interfaceTexelForPixel() const;
    // Rehearses drawInterface into records and the area it would draw, drawing nothing.
    void rehearseInterface(const std::function<void()>& drawInterface,
                           std::vector<DrawRecord>& records, DrawnArea& rehearsed);
    // Clears the changed rectangles of target B and draws drawInterface again inside each.
    void redrawInterfaceIn(const DrawnArea& changed, const std::function<void()>& drawInterface);
    // A digest of the sizes target B's texels depend on.
    std::uint64_t targetLook() const;
    // Brings target B up to date with drawInterface (drawGameFrame); the texels drawn again.
    long long updateKeptInterface(const std::function<void()>& drawInterface);
    // Reads B's alpha back where it changed since the last reading.
    void refreshCover();

    std::unique_ptr<Palette> townPalette_;
    std::unique_ptr<RenderContext> context_;
    ScreenShake shake_;
    std::int32_t viewShift_ = 0;
    ScreenFade fade_;
    bool noFramebuffers_ = false;
    std::uint32_t textureA_ = 0;
    std::uint32_t textureB_ = 0;
    std::uint32_t framebufferA_ = 0;
    std::uint32_t framebufferB_ = 0;
    bool targetsMade_ = false;
    // What "the window" is to GL: 0 on most systems, the SDL layer's own framebuffer where it
    // draws through one and shows it at the buffer swap.
    std::uint32_t windowFramebuffer_ = 0;
    ScreenGeometry geometry_;
    ZoomWindow zoom_;
    DrawnArea drawnA_;
    // Target A holds only its opaque black clear: a pass drew nothing into it.
    bool worldCleared_ = false;
    // Target A's alpha made opaque since its last world pass.
    bool worldAlphaFilled_ = true;
    bool worldInWindowAllowed_ = false;
    // The last world pass was drawn into the window.
    bool worldInWindow_ = false;
    // A world pass has begun since the last present.
    bool worldPresentPending_ = false;
    // A present came with no world pass since the one before: target A is shown again.
    bool presentsRepeat_ = false;
    // While a still frame is drawn its passes keep to target A: it may present only part of it.
    bool stillFramePass_ = false;
    DrawnArea drawnB_;
    float presentX_ = 0.0f;
    // The last still frame: its rehearsal's draws, its look and the texture changes then.
    std::vector<DrawRecord> stillRecords_;
    bool stillKnown_ = false;
    std::uint64_t stillLook_ = 0;
    std::uint64_t stillTextures_ = 0;
    // While a still frame redraws part of the window: the window rectangles it redraws.
    std::vector<TexelRect> redrawnWindow_;
    // The interface target as drawGameFrame keeps it: the rehearsal of its last drawing, the
    // sizes then and the texture changes after it. Any other drawing into B forgets it.
    std::vector<DrawRecord> keptRecords_;
    bool keptKnown_ = false;
    std::uint64_t keptLook_ = 0;
    std::uint64_t keptTextures_ = 0;
    // B's opaque texels, and the rectangles of B drawn since they were last read.
    OpaqueCover cover_;
    DrawnArea coverStale_;
    // While the world pass of drawGameFrame runs: B is presented over it unchanged.
    bool worldUnderKeptInterface_ = false;
    // The world pass goes through a scissor around what B leaves open.
    bool worldScissored_ = false;
};
