// Every end-to-end test process runs on an X server of its own, so that runs go side by side:
// before the first test an Xvfb starts on a display number it finds free itself, and DISPLAY
// names it for the test, the program it starts and xdotool. The server ends with the process.
// A failed test also says what the waits that timed out before it saw last.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace e2e {

// The waits of the running test that timed out, each with what it saw last; printed after the
// next failure of the test, and forgotten when a test starts.
inline std::vector<std::string>& timedOutWaits() {
    static std::vector<std::string> waits;
    return waits;
}
inline void noteTimedOut(const std::string& what) {
    timedOutWaits().push_back(what);
}

class TimedOutWaitsPrinter : public ::testing::EmptyTestEventListener {
  public:
    void OnTestStart(const ::testing::TestInfo&) override { timedOutWaits().clear(); }
    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (!result.failed() || timedOutWaits().empty()) return;
        std::fprintf(stderr, "Waits that timed out before this failure:\n");
        for (const std::string& wait : timedOutWaits())
            std::fprintf(stderr, "  %s\n", wait.c_str());
        std::fflush(stderr);
        timedOutWaits().clear();
    }
};

class OwnXServer : public ::testing::Environment {
  public:
    // How long Xvfb may take to start on a loaded machine.
    static constexpr int kStartTimeoutMs = 60000;

    void SetUp() override {
        ::testing::UnitTest::GetInstance()->listeners().Append(new TimedOutWaitsPrinter);
        const std::string failure = start();
        if (failure.empty()) return;
        const char* shared = std::getenv("DISPLAY");
        if (shared && *shared) {
            std::fprintf(stderr, "%s; the runs use the display %s\n", failure.c_str(), shared);
            return;
        }
        ADD_FAILURE() << failure;
    }
    void TearDown() override {
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        int status = 0;
        waitpid(server_, &status, 0);
        server_ = -1;
    }

  private:
    // Empty once DISPLAY names the new server, else what failed.
    std::string start() {
        int ready[2];
        if (pipe(ready) != 0) return "no pipe for Xvfb";
        const std::string errors = "/tmp/korvanth-e2e-xvfb-" + std::to_string(getpid()) + ".txt";
        server_ = fork();
        if (server_ < 0) return "Xvfb cannot be started";
        if (server_ == 0) {
            close(ready[0]);
            // The server goes with the test process, however it ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            const int out = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0",
                   "1024x768x24", "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display number once it takes connections.
        std::string number;
        const auto begin = std::chrono::steady_clock::now();
        bool ended = false;
        while (!ended && number.find('\n') == std::string::npos) {
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - begin)
                                    .count();
            if (waited >= kStartTimeoutMs) break;
            pollfd wait{ready[0], POLLIN, 0};
            if (poll(&wait, 1, 200) <= 0) continue;
            char bytes[16];
            const ssize_t got = read(ready[0], bytes, sizeof bytes);
            if (got <= 0) ended = true;
            if (got > 0) number.append(bytes, std::size_t(got));
        }
        close(ready[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) {
            number.pop_back();
        }
        if (number.empty()) {
            kill(server_, SIGKILL);
            waitpid(server_, nullptr, 0);
            server_ = -1;
            std::string said;
            if (FILE* file = std::fopen(errors.c_str(), "r")) {
                char line[256];
                while (std::fgets(line, sizeof line, file)) said += line;
                std::fclose(file);
            }
            std::remove(errors.c_str());
            return "Xvfb named no display within " + std::to_string(kStartTimeoutMs) +
                   " ms (is it installed?): " + said;
        }
        std::remove(errors.c_str());
        setenv("DISPLAY", (":" + number).c_str(), 1);
        return "";
    }

    pid_t server_ = -1;
};

// Registered once for the whole test program, by whichever run includes the harness.
inline ::testing::Environment* const kOwnXServer =
    ::testing::AddGlobalTestEnvironment(new OwnXServer);

}  // namespace e2e
