// The run log: a process-wide stream that is flushed after every write.
#include "app/base/Log.h"

#include <cstdio>
#include <ctime>
#include <fstream>

namespace {

// Writes the run log to a file in the working directory, through one stream shared by all the
// functions here. open must come first, since writes to a closed log are dropped silently.
const char* const kLogFileName = "log.txt";

std::ofstream& stream() {
    static std::ofstream file;
    return file;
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
    // The file is opened for appending, so the earlier log has to be removed for a run to start
    // with an empty one.
    std::remove(kLogFileName);
    file.clear();
    file.open(kLogFileName, std::ios::out | std::ios::app);
    if (!file.is_open()) return;
    file << "LOG START AT = " << stamp << "\n";
    file.flush();
}

bool Log::isOpen() { return stream().is_open(); }

void Log::write(const std::string& message, int tabs, int newlines) {
    std::ofstream& file = stream();
    if (!file.is_open()) return;
    file << message;
    // Line breaks come before tabs, so the tabs indent the next message: one of each after "a"
    // leaves the following text indented on a new line.
    for (int i = 0; i < newlines; ++i) file << "\n";
    for (int i = 0; i < tabs; ++i) file << "\t";
    file.flush();
}

void Log::close() {
    std::string stamp = timeStamp();
    std::ofstream& file = stream();
    if (!file.is_open()) return;
    file << "\nLOG END AT = " << stamp;
    file.flush();
    file.close();
}
