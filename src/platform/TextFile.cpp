// A host text file read whole.
#include "platform/TextFile.h"

#include <fstream>
#include <sstream>

namespace platform {

std::string readTextFile(const std::string& path) {
    std::ifstream file(path);
    if (!file) return "";
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace platform
