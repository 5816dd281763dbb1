// The run log: a process-wide stream that is flushed after every write.
#include "common/Log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>

namespace {

const char* const kLogFileName = "log.txt";

std::ofstream& stream() {
    static std::ofstream file;
    return file;
}

// Whether this run has said on standard error that its log is not written.
bool& complained() {
    static bool said = false;
    return said;
}

void complainOnce(const std::string& why) {
    if (complained()) return;
    complained() = true;
    std::cerr << "Cannot write the run log " << kLogFileName << " (" << why
              << "); the game goes on without it." << std::endl;
}

// Only an earlier log (a file, or a link in its place) is removed: a folder or anything
// else that happens to carry the name is left alone and the log is not opened.
bool removeOldLog(std::string& why) {
    struct stat st;
    if (::lstat(kLogFileName, &st) != 0) return true;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
        why = "something that is not a file has its name";
        return false;
    }
    if (::unlink(kLogFileName) != 0 && errno != ENOENT) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

std::string Log::timeStamp() {
    char buffer[80];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d-%H-%M-%S", &local);
    return buffer;
}

void Log::open() {
    std::string stamp = timeStamp();
    std::ofstream& file = stream();
    if (file.is_open()) file.close();
    complained() = false;
    std::string why;
    if (!removeOldLog(why)) return complainOnce(why);
    file.clear();
    errno = 0;
    file.open(kLogFileName, std::ios::out | std::ios::app);
    if (!file.is_open()) return complainOnce(errno ? std::strerror(errno) : "it cannot be created");
    file << "LOG START AT = " << stamp << "\n";
    flushOrComplain();
}

bool Log::isOpen() {
    return stream().is_open();
}

void Log::flushOrComplain() {
    std::ofstream& file = stream();
    file.flush();
    if (!file.good()) {
        complainOnce("a write failed");
        file.clear();
    }
}

void Log::write(const std::string& message, int tabs, int newlines) {
    std::ofstream& file = stream();
    if (!file.is_open()) return;
    file << message;
    for (int i = 0; i < newlines; ++i) file << "\n";
    for (int i = 0; i < tabs; ++i) file << "\t";
    flushOrComplain();
}

void Log::close() {
    std::string stamp = timeStamp();
    std::ofstream& file = stream();
    if (!file.is_open()) return;
    file << "\nLOG END AT = " << stamp;
    flushOrComplain();
    file.close();
}
