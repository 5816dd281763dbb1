// Each frame becomes a texture through its palette and is drawn stretched in one quad.
#include "render/MovieView.h"

#include "audio/MovieManager.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/GameScreen.h"
#include "gfx/NamedColors.h"

MovieView::MovieView() = default;
MovieView::~MovieView() = default;

void MovieView::bind(const MovieManager& player, const GameScreen& screen) {
    player_ = &player;
    screen_ = &screen;
    // An idle player is still remembered, so draw can paint the black canvas; the previous size
    // and texture stay.
    if (player.state() == MovieManager::Idle) return;
    // Together with the null clip this forces an upload at the next draw, even when the texture is
    // reused.
    frameIndex_ = -1;
    shownClip_ = nullptr;
    const MovieClip* clip = player.currentClip();
    width_ = clip ? clip->width() : 0;
    height_ = clip ? clip->height() : 0;
    if (image_ && (image_->width() != width_ || image_->height() != height_)) image_.reset();
}

MoviePlacement MovieView::placement() const {
    if (!screen_) return {};
    return moviePlacement(screen_->canvasWidthB(), screen_->canvasHeightB(), width_, height_);
}

void MovieView::draw() {
    // bind sets player and screen together, so this test covers both.
    if (!player_) return;
    applyColor(colorBlack);
    drawFilledRect(0.0f, 0.0f, screen_->canvasWidthB(), screen_->canvasHeightB());
    resetColor();
    if (player_->state() == MovieManager::Idle) return;
    const MovieClip* clip = player_->currentClip();
    const int frame = clip ? clip->frame() : 0;
    if (clip && width_ > 0 && height_ > 0) {
        // Created at the first draw that needs it, since its constructor already uploads a black
        // page.
        if (!image_) image_ = std::make_unique<MovieFrameImage>(width_, height_);
        // The clip is compared too, because the next one may stand at the same frame number.
        if (clip != shownClip_ || frame != frameIndex_) {
            image_->show(clip->video(), clip->width(), clip->height(), clip->palette());
            shownClip_ = clip;
        }
        image_->drawAt(placement());
    }
    frameIndex_ = frame;
    resetColor();
}
