// Forwarding from the screen port to the game screen.
#include "app/wiring/ScreenAdapter.h"

#include "gfx/Color.h"
#include "gfx/GameScreen.h"
#include "gfx/RenderContext.h"
#include "gfx/ScreenCapture.h"

// Owns the game screen and hands it the calls made on the screen port. Most calls go straight
// through; the others build a colour, restart the shake, rebuild the targets in two steps, or
// reach through the screen for its rendering context. That context is fetched at each call and
// tested, so palette and text calls do nothing without one.
ScreenAdapter::ScreenAdapter(std::unique_ptr<GameScreen> screen) : screen_(std::move(screen)) {}
ScreenAdapter::~ScreenAdapter() = default;

RenderContext* ScreenAdapter::context() {
    return screen_->context();
}

float ScreenAdapter::canvasWidth() const {
    return screen_->canvasWidth();
}
float ScreenAdapter::canvasHeight() const {
    return screen_->canvasHeight();
}
float ScreenAdapter::interfaceCanvasWidth() const {
    // The port's interface canvas is the one GameScreen marks with a B; canvasWidth and
    // canvasHeight read the other.
    return screen_->canvasWidthB();
}
float ScreenAdapter::interfaceCanvasHeight() const {
    return screen_->canvasHeightB();
}
std::int32_t ScreenAdapter::viewShift() const {
    return screen_->viewShift();
}
float ScreenAdapter::zoom() const {
    return screen_->zoom();
}
void ScreenAdapter::setZoom(float zoom) {
    screen_->setZoom(zoom);
}
void ScreenAdapter::setTintMode(std::int32_t mode) {
    screen_->setTintMode(mode);
}

void ScreenAdapter::setFadeTint(float red, float green, float blue, float alpha) {
    // The colour is filled in by field name, so the result does not depend on the order of Color's
    // members.
    Color tint;
    tint.red = red;
    tint.green = green;
    tint.blue = blue;
    tint.alpha = alpha;
    screen_->setFadeTint(tint);
}

void ScreenAdapter::startShake(float amplitude, float decay) {
    // Starting adds swings to those left; a new shake replaces the old one instead.
    screen_->shake().stop();
    screen_->shake().start(amplitude, decay);
}

void ScreenAdapter::update(std::int32_t milliseconds) {
    screen_->update(milliseconds);
}
void ScreenAdapter::beginWorld() {
    screen_->beginWorld();
}
void ScreenAdapter::endWorld() {
    screen_->endWorld();
}
void ScreenAdapter::presentWorld() {
    screen_->presentWorld();
}
void ScreenAdapter::beginInterface() {
    screen_->beginInterface();
}
void ScreenAdapter::endInterface() {
    screen_->endInterface();
}
void ScreenAdapter::presentInterface() {
    screen_->presentInterface();
}
bool ScreenAdapter::drawStillFrame(const std::function<void()>& drawInterface) {
    return screen_->drawStillFrame(drawInterface);
}
void ScreenAdapter::forgetStillFrame() {
    screen_->forgetStillFrame();
}
void ScreenAdapter::drawGameFrame(const std::function<void()>& drawWorld,
                                  const std::function<void()>& drawInterface) {
    screen_->drawGameFrame(drawWorld, drawInterface);
}
void ScreenAdapter::deleteTargets() {
    screen_->deleteTargets();
}

void ScreenAdapter::rebuildTargets(std::int32_t windowWidth, std::int32_t windowHeight) {
    // The geometry goes first, so that the targets are created when the screen already has the
    // geometry of the new window. Both steps must get the same size.
    screen_->computeGeometry(windowWidth, windowHeight);
    screen_->createTargets(windowWidth, windowHeight);
}

void ScreenAdapter::saveScreenshot() {
    std::unique_ptr<ScreenCapture> capture = screen_->capture();
    // The capture may be null, and then no picture is saved. Otherwise it is freed on return,
    // after the save.
    if (capture) capture->saveBmp();
}

void ScreenAdapter::setPalette(const std::string& paletteFile) {
    if (RenderContext* context = screen_->context()) context->setPalette(paletteFile);
}

void ScreenAdapter::cyclePalette() {
    if (RenderContext* context = screen_->context()) context->cyclePalette();
}

void ScreenAdapter::drawText(std::int32_t font, std::int32_t colour, std::int32_t x, std::int32_t y,
                             const std::string& text) {
    RenderContext* context = screen_->context();
    // Both the context and its font may be missing, and then nothing is drawn. The order of
    // arguments differs: the port takes the font and colour first, while the font object takes the
    // text and position first.
    if (context && context->font()) context->font()->drawText(text, x, y, colour, font, false);
}
