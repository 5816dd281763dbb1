// A deadline for code that must never wait on a named pipe: once it passes, the guard's thread
// opens each pipe for writing and closes it again, over and over, so that an open or a read held
// by a pipe returns and the test ends, failing, instead of hanging.
#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class HangGuard {
  public:
    // The deadline is far beyond any save folder's scan or load: passing it means a wait.
    explicit HangGuard(std::vector<std::string> pipes,
                       std::chrono::milliseconds deadline = std::chrono::seconds(20));
    ~HangGuard();
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

    // Ends the guard; true when the deadline passed before (the guarded code waited).
    bool stop();

  private:
    void watch(std::chrono::milliseconds deadline);

    std::vector<std::string> pipes_;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    bool passed_ = false;
    std::thread thread_;
};

}  // namespace testsupport
