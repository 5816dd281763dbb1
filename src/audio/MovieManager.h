// The movie player: a queue of movies played one after another on the logic tick, with their sound.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "audio/MovieClip.h"
#include "audio/MovieHost.h"
#include "audio/MovieSoundStream.h"
#include "audio/MovieTable.h"

class Mixer;

class MovieManager {
  public:
    enum State { Idle = 0, Starting = 1, Playing = 2, Ended = 4 };
    // The fade to black starts this long before the last movie ends.
    static constexpr int kFadeMs = 400;
    // A skip leaves this much of the movie.
    static constexpr int kSkipMs = 500;
    // Frames up to this one cannot be skipped.
    static constexpr int kUnskippableFrames = 16;

    // On the process's mixer. With sound disabled there is no sound stream and every movie
    // plays silently; otherwise an OpenAL error raises mixerError
    // "Create Video Stream Sound object,".
    explicit MovieManager(MovieHost& container);
    MovieManager(MovieHost& container, Mixer& mixer);
    // Never throws: it may run at process exit (release first for the checked teardown).
    ~MovieManager();
    MovieManager(const MovieManager&) = delete;
    MovieManager& operator=(const MovieManager&) = delete;

    // Stops and deletes the sound stream; mixerError "Delete Audio Stream object,".
    void release();

    void queueMovie(int movie, bool loop) { queue_.push_back({movie, loop}); }
    void clearQueue() { queue_.clear(); }
    // Opens the movie at the queue's front when idle; false (the entry stays) when it cannot.
    bool startNext();
    // Opens movie 0..9 from the archives as the current clip.
    bool open(int movie);
    void update(int ms);
    // Closes every clip, empties the queue; idle.
    void stop();
    // A key or a click while a movie plays: past frame 16 with more than 500 ms left, the
    // movie is cut to 500 ms and stops looping.
    void skip();

    int state() const { return state_; }
    const MovieClip* currentClip() const { return current_; }
    int remaining() const { return remaining_; }
    int frameAccumulator() const { return accumulator_; }
    bool looping() const { return loop_; }
    bool fadeStarted() const { return fadeStarted_; }
    const std::deque<QueuedMovie>& queue() const { return queue_; }
    std::size_t openClips() const { return clips_.size(); }
    MovieSoundStream* soundStream() { return sound_.get(); }

  private:
    void begin();
    void advance(int ms);
    void finish();
    void appendSound();
    std::string currentName() const;

    MovieHost& container_;
    Mixer& mixer_;
    std::map<int, std::unique_ptr<MovieClip>> clips_;
    std::deque<QueuedMovie> queue_;
    std::unique_ptr<MovieSoundStream> sound_;
    MovieClip* current_ = nullptr;
    int currentMovie_ = -1;
    int remaining_ = 0;
    int accumulator_ = 0;
    int state_ = Idle;
    bool loop_ = false;
    bool fadeStarted_ = false;
    bool restarting_ = false;
};
