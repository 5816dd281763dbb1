// Forwarding from the movie port to the movie player.
#include "app/wiring/MovieAdapter.h"

#include "audio/MovieManager.h"

// Passes each movie call to a player it owns, and runs a release callback when the adapter goes.
MovieAdapter::MovieAdapter(std::unique_ptr<MovieManager> player, std::function<void()> onRelease)
    : player_(std::move(player)), onRelease_(std::move(onRelease)) {}

MovieAdapter::~MovieAdapter() {
    // The destructor body runs before the members are destroyed, so the player still exists here.
    // Calling an empty std::function would throw, hence the test.
    if (onRelease_) onRelease_();
}

void MovieAdapter::queue(std::int32_t movie, bool loop) {
    player_->queueMovie(movie, loop);
}
void MovieAdapter::clearQueue() {
    player_->clearQueue();
}
bool MovieAdapter::startNext() {
    return player_->startNext();
}
void MovieAdapter::stop() {
    player_->stop();
}
void MovieAdapter::update(std::int32_t milliseconds) {
    player_->update(milliseconds);
}
void MovieAdapter::skip() {
    player_->skip();
}
