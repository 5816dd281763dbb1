// The game's movie files by number and the movie sequences the game container queues.
#pragma once
#include <vector>

struct QueuedMovie {
    int movie = 0;
    bool loop = false;
    bool operator==(const QueuedMovie& o) const { return movie == o.movie && loop == o.loop; }
};

constexpr int kMovieCount = 10;

// The archive path of movie 0..9; null for other numbers.
const char* movieFile(int movie);

// The movies sequence 1..7 queues, in order; empty for other numbers.
std::vector<QueuedMovie> movieSequence(int sequence);
