// CD drives through SDL 1.2's CD API, mapped to their folders through the system's mount table.
#include "platform/CdDrives.h"

#include <sys/stat.h>

#include <cstdlib>
#include <sstream>

#include "SDL.h"
#include "platform/TextFile.h"

namespace platform {
namespace {

bool isOctal(char c) {
    return c >= '0' && c <= '7';
}

// /proc/mounts writes blanks, tabs, newlines and backslashes as \ooo octal escapes.
std::string unescapeMountField(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) &&
            isOctal(field[i + 2]) && isOctal(field[i + 3])) {
            out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                     (field[i + 3] - '0'));
            i += 3;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::string canonical(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string result = resolved;
    std::free(resolved);
    return result;
}

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// sdl12-compat (SDL 1.2's interface over SDL 2, versions 1.2.50 and up) knows no real drive:
// it reports one only for a folder named in its environment variable, and asked for drives
// without one it answers none after a notice on standard error. Not asking gives the same
// answer without the notice.
bool sdlKnowsNoDrives() {
    const SDL_version* linked = SDL_Linked_Version();
    const bool compat = linked && linked->major == 1 && linked->minor == 2 && linked->patch >= 50;
    const char* fake = std::getenv("SDL12COMPAT_FAKE_CDROM_PATH");
    return compat && (!fake || !*fake);
}

}  // namespace

std::string mountPointOf(const std::string& device, const std::string& mountTable) {
    const std::string wanted = canonical(device);
    std::istringstream lines(mountTable);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string source, target;
        if (!(fields >> source >> target)) continue;
        source = unescapeMountField(source);
        if (source == device || canonical(source) == wanted) return unescapeMountField(target);
    }
    return std::string();
}

std::vector<std::string> discFolders() {
    std::vector<std::string> folders;
    if (sdlKnowsNoDrives()) return folders;
    const int drives = SDL_CDNumDrives();
    std::string mountTable;
    for (int drive = 0; drive < drives; ++drive) {
        SDL_CD* cd = SDL_CDOpen(drive);
        if (!cd) continue;
        CDstatus status = SDL_CDStatus(cd);
        SDL_CDClose(cd);
        if (status == CD_TRAYEMPTY || status == CD_ERROR) continue;
        const char* name = SDL_CDName(drive);
        if (!name || !*name) continue;
        if (isFolder(name)) {
            folders.push_back(name);
            continue;
        }
        if (mountTable.empty()) mountTable = readTextFile("/proc/mounts");
        std::string folder = mountPointOf(name, mountTable);
        if (!folder.empty()) folders.push_back(folder);
    }
    return folders;
}

}  // namespace platform
