// A fork per checked file: the child only decodes memory it was given and leaves with _exit,
// so nothing of the game (its files, its leak check, its threads) runs in it.
#include "formats/IsolatedDecode.h"

#include <StormLib.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <memory>
#include <new>

namespace mpq {

namespace {

// Stops at the first input that fails. The exit code is all the parent learns: 0 when every input
// decoded, 1 otherwise.
[[noreturn]] void decodeInChild(const std::vector<IsolatedInput>& inputs, IsolatedDecoder decoder) {
    for (const IsolatedInput& input : inputs) {
        // The decoder takes a writable buffer, so it works on a copy of the input.
        std::vector<std::uint8_t> in(input.bytes);
        std::unique_ptr<std::uint8_t[]> out(new (std::nothrow) std::uint8_t[input.expected + 1]);
        if (!out || in.empty() ||
            !decoder(in.data(), static_cast<std::uint32_t>(in.size()), out.get(), input.expected)) {
            _exit(1);
        }
    }
    _exit(0);
}

// ms must stay below 1000, because nanosleep refuses a nanosecond part of a full second or more.
void sleepMs(long ms) {
    timespec step{0, ms * 1000000L};
    nanosleep(&step, nullptr);
}

}  // namespace

// All inputs share one child and one time limit, so one bad input refuses the whole set.
bool decodesIsolated(const std::vector<IsolatedInput>& inputs, IsolatedDecoder decoder,
                     int timeLimitMs, std::string& reason) {
    if (inputs.empty()) return true;
    const pid_t child = fork();
    if (child < 0) {
        reason = "cannot check the compressed data";
        return false;
    }
    if (child == 0) decodeInChild(inputs, decoder);

    int status = 0;
    // Counts the sleeps asked for, not clock time: a limit of 5000 allows 2500 sleeps of 2 ms,
    // which may last somewhat longer.
    for (int waited = 0;; waited += 2) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0) {
            reason = "cannot check the compressed data";
            return false;
        }
        if (waited >= timeLimitMs) {
            kill(child, SIGKILL);
            // Collects the killed child; without this wait it would remain as a zombie.
            waitpid(child, &status, 0);
            reason = "compressed data that does not decode in time";
            return false;
        }
        sleepMs(2);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    reason = WIFSIGNALED(status) ? "damaged compressed data (the decoder failed on it)"
                                 : "damaged compressed data";
    return false;
}

bool stormSectorDecoder(std::uint8_t* in, std::uint32_t inSize, std::uint8_t* out,
                        std::uint32_t expected) {
    // Goes in as the room in out and comes back as the bytes made; a shorter result is refused
    // too.
    int made = static_cast<int>(expected);
    if (!SCompDecompress(out, &made, in, static_cast<int>(inSize))) return false;
    return made == static_cast<int>(expected);
}

}  // namespace mpq
