// What the movie player asks of the game container: the fade to black and the end notice.
#pragma once

class MovieHost {
  public:
    virtual ~MovieHost() = default;
    // Mode 1 fades the screen to black.
    virtual void setTintMode(int mode) = 0;
    // The queue is done: nothing more to play.
    virtual void onMovieFinished() = 0;
};
