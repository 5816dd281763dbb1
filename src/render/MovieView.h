// Shows the current frame of the movie player over the whole canvas while a movie plays.
#pragma once
#include <memory>

#include "render/MovieFrameImage.h"

class MovieManager;
class MovieClip;
class GameScreen;

class MovieView {
  public:
    MovieView();
    ~MovieView();
    MovieView(const MovieView&) = delete;
    MovieView& operator=(const MovieView&) = delete;

    // At each movie start, right after the first movie opened: the player to show and the
    // screen whose canvas it fills. The frame size is the current clip's, kept for the
    // whole sequence.
    void bind(const MovieManager& player, const GameScreen& screen);
    // The canvas in opaque black, and over it the frame scaled to the canvas width and
    // centred vertically. Nothing before the first bind.
    void draw();

    int frameIndex() const { return frameIndex_; }
    int frameWidth() const { return width_; }
    int frameHeight() const { return height_; }
    // Where the frame is drawn on the canvas.
    MoviePlacement placement() const;

  private:
    const MovieManager* player_ = nullptr;
    const GameScreen* screen_ = nullptr;
    int frameIndex_ = -1;
    int width_ = 0, height_ = 0;
    // The clip whose frame the texture holds, so a frame is uploaded once however often drawn.
    const MovieClip* shownClip_ = nullptr;
    std::unique_ptr<MovieFrameImage> image_;
};
