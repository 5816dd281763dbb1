// The machine's sound cards, read from the kernel's list.
#include "platform/SoundCards.h"

#include <cctype>
#include <sstream>

#include "platform/TextFile.h"

namespace platform {

bool listsSoundCard(const std::string& cardList) {
    std::istringstream lines(cardList);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t first = line.find_first_not_of(' ');
        // The npos test comes first because an empty or all-space line has no character to index;
        // the cast keeps isdigit defined for bytes above 127.
        if (first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first]))) {
            return true;
        }
    }
    return false;
}

bool hasSoundCard() {
    // An unreadable list arrives as "", which yields no lines and so false.
    return listsSoundCard(readTextFile("/proc/asound/cards"));
}

}  // namespace platform
