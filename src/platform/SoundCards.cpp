// The machine's sound cards, read from the kernel's list.
#include "platform/SoundCards.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace platform {

bool listsSoundCard(const std::string& cardList) {
    std::istringstream lines(cardList);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first]))) {
            return true;
        }
    }
    return false;
}

bool hasSoundCard() {
    std::ifstream file("/proc/asound/cards");
    if (!file) return false;
    std::ostringstream text;
    text << file.rdbuf();
    return listsSoundCard(text.str());
}

}  // namespace platform
