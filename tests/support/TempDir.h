// A fresh folder for one test, made the working directory while the test runs.
#pragma once
#include <string>

namespace testsupport {

class TempDir {
public:
    // Creates a unique folder under the system's temporary folder; when enter is true
    // it becomes the working directory until the object is destroyed.
    explicit TempDir(bool enter = true);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
    std::string previous_;
    bool entered_;
};

// Whole-file helpers for fixtures.
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& contents);
bool fileExists(const std::string& path);

}  // namespace testsupport
