/*
 * Sets a file's immutable flag through Linux ioctls on construction and clears it on release or
 * destruction, with held_ recording whether a flag is left to clear.
 */
#include "support/ImmutableFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace testsupport {
namespace {

// Sets or clears the immutable flag; 0 or the errno.
int setImmutable(const std::string& path, bool on) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return errno;
    int flags = 0;
    int error = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        error = errno;
    } else {
        // Changes one bit of the flags just read, so the file's other attributes are written back
        // as they were.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) error = errno;
    }
    ::close(fd);
    return error;
}

}  // namespace

ImmutableFile::ImmutableFile(const std::string& path) : path_(path) {
    const int error = setImmutable(path_, true);
    held_ = error == 0;
    if (!held_) whyNot_ = "cannot make " + path_ + " immutable: " + std::strerror(error);
}

ImmutableFile::~ImmutableFile() {
    release();
}

void ImmutableFile::release() {
    // A failed clear leaves held_ true, so a later call, the destructor's included, tries again.
    if (held_ && setImmutable(path_, false) == 0) held_ = false;
}

}  // namespace testsupport
