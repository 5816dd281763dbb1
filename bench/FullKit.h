// What the in-game benchmarks share: the whole data kit the program plays on, written once and
// opened as the archive set, the 800 x 600 OpenGL window they draw in, and the process's
// memory figures.
#pragma once
#include <GL/glew.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/ArchiveSet.h"
#include "mkdata/DataKit.h"
#include "mkdata/WholeKit.h"
#include "support/TempDir.h"

namespace fullkit {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

inline bool openWindow() {
    static bool open = false;
    if (open) return true;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (!SDL_SetVideoMode(kWidth, kHeight, 32, SDL_OPENGL)) return false;
    if (glewInit() != GLEW_OK) return false;
    open = true;
    return true;
}

inline bool openFullKit() {
    static testsupport::TempDir dir(false);
    static const bool written = [] {
        datakit::DataKit kit;
        datakit::addWholeKit(kit);
        return kit.write(dir.path());
    }();
    if (!written) return false;
    ArchiveSet::instance().closeAll();
    return ArchiveSet::instance().openAll(
        {dir.path() + "/Data/game_data/data.mpq", dir.path() + "/zarvdat.mpq"});
}

// A figure of /proc/self/status in MiB ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
inline double statusMiB(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    double kib = -1;
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0) {
            kib = std::strtod(line + n, nullptr);
            break;
        }
    }
    std::fclose(f);
    return kib < 0 ? -1 : kib / 1024.0;
}

}  // namespace fullkit
