// A small text file of the host read whole, such as the kernel's lists under /proc.
#pragma once
#include <string>

namespace platform {

// The file's text; "" when it cannot be read.
std::string readTextFile(const std::string& path);

}  // namespace platform
