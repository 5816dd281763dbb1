// The run log opened in the working directory for one test, to check what was written to it.
#pragma once
#include <string>

#include "common/Log.h"
#include "support/TempDir.h"

namespace testsupport {

// Open while it lives; construct it after the TempDir it writes into.
class LogCapture {
  public:
    LogCapture() { Log::open(); }
    ~LogCapture() { Log::close(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const { return readFile("log.txt"); }
    bool contains(const std::string& part) const { return text().find(part) != std::string::npos; }
};

}  // namespace testsupport
