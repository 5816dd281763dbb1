// The fatal-error box: the host has no message boxes, so the title and text go to standard error.
#pragma once
#include <string>

namespace platform {

void showMessageBox(const std::string& title, const std::string& text);

}  // namespace platform
