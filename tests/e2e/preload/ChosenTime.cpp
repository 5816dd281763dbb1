// Loaded into the program by a run that chooses the seed of a level the program builds: while
// the file named by KORVANTH_E2E_TIME_FILE exists and holds a number, time() answers that
// number (a new level's seed is the time of its build); otherwise the clock's own time.
#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" std::time_t time(std::time_t* out) {
    long long chosen = 0;
    bool fixed = false;
    if (const char* path = std::getenv("KORVANTH_E2E_TIME_FILE")) {
        if (std::FILE* file = std::fopen(path, "r")) {
            fixed = std::fscanf(file, "%lld", &chosen) == 1;
            std::fclose(file);
        }
    }
    std::time_t now = static_cast<std::time_t>(chosen);
    if (!fixed) {
        timespec clock{};
        clock_gettime(CLOCK_REALTIME, &clock);
        now = clock.tv_sec;
    }
    if (out) *out = now;
    return now;
}
