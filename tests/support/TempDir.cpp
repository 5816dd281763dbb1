// Temporary folders and file helpers for tests.
#include "support/TempDir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

TempDir::TempDir(bool enter) : entered_(enter) {
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/korvanth-test-XXXXXX";
    // mkdtemp creates the folder and replaces the X's in place, so pattern holds the real path
    // afterwards.
    if (!::mkdtemp(&pattern[0])) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (entered_) {
        char cwd[4096];
        // If this fails, previous_ stays empty and the destructor does not change folder.
        if (::getcwd(cwd, sizeof cwd)) previous_ = cwd;
        if (::chdir(path_.c_str()) != 0) throw std::runtime_error("chdir failed");
    }
}

TempDir::~TempDir() {
    // Steps out before the folder is deleted, so the process is not left in a removed directory.
    if (entered_ && !previous_.empty()) (void)::chdir(previous_.c_str());
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

bool fileExists(const std::string& path) {
    // True for folders as well as files.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace testsupport
