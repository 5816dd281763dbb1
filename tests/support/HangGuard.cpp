// The hang guard's thread: a wait for the stop, then the pipes opened for writing until it comes.
#include "support/HangGuard.h"

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

HangGuard::HangGuard(std::vector<std::string> pipes, std::chrono::milliseconds deadline)
    : pipes_(std::move(pipes)), thread_([this, deadline] { watch(deadline); }) {}

HangGuard::~HangGuard() {
    stop();
}

bool HangGuard::stop() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    if (thread_.joinable()) thread_.join();
    return passed_;
}

void HangGuard::watch(std::chrono::milliseconds deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopped_.wait_for(lock, deadline, [this] { return stopping_; })) return;
    passed_ = true;
    // A reader held in open() or read() on a pipe returns once a writer opens it and closes it.
    while (!stopped_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopping_; })) {
        for (const std::string& pipe : pipes_) {
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
    }
}

}  // namespace testsupport
