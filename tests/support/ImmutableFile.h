// A file the system refuses to replace, remove or change, whoever asks, the superuser too:
// the immutable flag, set for the object's life. It needs a file system that keeps the flag
// and the right to set it; without them the object holds nothing and says why.
#pragma once
#include <string>

namespace testsupport {

class ImmutableFile {
  public:
    explicit ImmutableFile(const std::string& path);
    ~ImmutableFile();  // clears the flag again
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    bool held() const { return held_; }
    // Why the flag could not be set; empty when held.
    const std::string& whyNot() const { return whyNot_; }
    // Clears the flag before the object ends: the file may be replaced again.
    void release();

  private:
    std::string path_;
    bool held_ = false;
    std::string whyNot_;
};

}  // namespace testsupport
