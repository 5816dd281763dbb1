// Movie time comes from the frame milliseconds alone; a frame advances once its time has passed.
#include "audio/MovieManager.h"

#include <string>

#include "audio/Mixer.h"
#include "common/Log.h"

// Plays queued movies by moving through the states Idle, Starting, Playing and Ended. startNext
// opens the front entry, and update then drives begin, advance and finish, feeding each decoded
// frame's sound to the stream. finish either loops the clip, starts the next entry or tells the
// container that playback is over.
MovieManager::MovieManager(MovieHost& container) : MovieManager(container, Mixer::instance()) {}

MovieManager::MovieManager(MovieHost& container, Mixer& mixer)
    : container_(container), mixer_(mixer) {
    if (mixer_.enabled()) sound_ = std::make_unique<MovieSoundStream>(mixer_.al());
}

MovieManager::~MovieManager() {
    // current_ only points into clips_, so it is cleared before the clips it may refer to are
    // destroyed.
    current_ = nullptr;
    clips_.clear();
}

void MovieManager::release() {
    stop();
    if (sound_) {
        sound_->release();
        sound_.reset();
    }
}

bool MovieManager::open(int movie) {
    const char* name = movieFile(movie);
    if (!name) return false;
    FileData file = mixer_.files().readFile(name);
    auto clip = std::make_unique<MovieClip>();
    if (!clip->open(file.data.get(), static_cast<std::uint32_t>(file.size))) {
        Log::writeLine(std::string("SFX: Movie ") + name + " cannot be played.");
        return false;
    }
    current_ = clip.get();
    currentMovie_ = movie;
    // The map owns the clip. Opening the same movie number again destroys the earlier clip, which
    // is why current_ already points at the new one.
    clips_[movie] = std::move(clip);
    if (current_->hasAudio() && sound_)
        sound_->configure(current_->audioBits(), current_->audioChannels(), current_->audioRate());
    return true;
}

bool MovieManager::startNext() {
    if (queue_.empty() || state_ != Idle) return false;
    // The entry is popped only after a successful open, so a movie that fails stays at the front.
    if (!open(queue_.front().movie)) return false;
    loop_ = queue_.front().loop;
    state_ = Starting;
    accumulator_ = 0;
    queue_.pop_front();
    return true;
}

std::string MovieManager::currentName() const {
    const char* name = movieFile(currentMovie_);
    return name ? name : "";
}

void MovieManager::appendSound() {
    if (sound_ && current_ && current_->isOpen())
        sound_->append(current_->audio(), current_->audioSize());
}

void MovieManager::begin() {
    remaining_ = current_ ? current_->length() : 0;
    accumulator_ = 0;
    state_ = Playing;
    fadeStarted_ = false;
    appendSound();
}

void MovieManager::advance(int ms) {
    remaining_ -= ms;
    accumulator_ += ms;
    // At most one frame is decoded per call, and the excess time is carried over. With 66 ms
    // frames and 50 ms ticks the sum goes 50, then 100: a frame advances and 34 is kept.
    if (accumulator_ > (current_ ? current_->msPerFrame() : 0)) {
        accumulator_ -= current_ ? current_->msPerFrame() : 0;
        if (current_ && current_->isOpen() && current_->frame() < current_->frameCount() - 1) {
            if (current_->next()) {
                appendSound();
            } else {
                // A damaged frame ends the movie on the last good one, looping or not.
                Log::writeLine("SFX: Movie " + currentName() + " is damaged after frame " +
                               std::to_string(current_->frame()) + "; it ends there.");
                loop_ = false;
                state_ = Ended;
            }
        } else {
            state_ = Ended;
        }
    }
    // Decided once per start of a clip. With 50 ms ticks, 400 ms left does not trigger it but 350
    // does; the screen fades only if nothing follows and the movie does not loop.
    if (remaining_ < kFadeMs && !fadeStarted_) {
        fadeStarted_ = true;
        if (queue_.empty() && !loop_) container_.setTintMode(1);
    }
    if (remaining_ <= 0) state_ = Ended;
}

void MovieManager::finish() {
    if (loop_) {
        // Takes back the buffers of the finished pass but keeps the format, so begin can append
        // frame 0's sound at once.
        if (sound_) sound_->reset();
        if (current_ && current_->first()) {
            state_ = Starting;
            // The loop starts again within this tick, but only once: a movie without length
            // would otherwise restart for ever.
            if (!restarting_) {
                restarting_ = true;
                update(1);
                restarting_ = false;
            }
            return;
        }
        Log::writeLine("SFX: Movie " + currentName() + " cannot start again; it ends.");
        loop_ = false;
    }
    // startNext refuses to work in any state but Idle, so this must come before it.
    state_ = Idle;
    // Drops the old movie's sound format as well; open configures the stream again if the next
    // movie has sound.
    if (sound_) sound_->stop();
    if (!startNext()) {
        container_.onMovieFinished();
        stop();
    }
}

void MovieManager::update(int ms) {
    // The tests run in this order so that one call can carry a movie from Starting through Playing
    // to its end. A movie that finish takes from the queue waits in Starting for the next call.
    if (state_ == Starting) begin();
    if (state_ == Playing) advance(ms);
    if (state_ == Ended) finish();
}

void MovieManager::stop() {
    if (sound_) sound_->stop();
    current_ = nullptr;
    currentMovie_ = -1;
    clips_.clear();
    accumulator_ = 0;
    state_ = Idle;
    queue_.clear();
}

void MovieManager::skip() {
    if (current_ && current_->frame() > kUnskippableFrames && state_ == Playing &&
        remaining_ > kSkipMs) {
        // Only the remaining time is shortened; frames keep advancing at their usual pace. From
        // 5000 ms left it drops to 500, which still leaves room for the 400 ms fade if the queue
        // is empty.
        remaining_ = kSkipMs;
        loop_ = false;
    }
}
