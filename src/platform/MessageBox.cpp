// The fatal-error box on the host: written to standard error.
#include "platform/MessageBox.h"

#include <cstdio>

namespace platform {

void showMessageBox(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
}

}  // namespace platform
