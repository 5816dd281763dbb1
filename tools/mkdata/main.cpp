// mkdata: writes the synthetic game data (archives and disk files) into a folder.
//
//   mkdata <folder> [--without <archive file name>]...
//
// The folder then holds "zarvdat.mpq", "Data/game_data/data.mpq", "Data/game_data/music.mpq"
// and "Data/game_data/icon.bmp"; start the game with the folder as working directory.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "DataKit.h"
#include "WholeKit.h"
#include "WindowIcon.h"
#include "platform/HostPath.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: mkdata <folder> [--without <archive file name>]...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const auto start = std::chrono::steady_clock::now();
    std::string folder = argv[1];
    datakit::DataKit kit;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--without") == 0 && i + 1 < argc) {
            kit.leaveOut(argv[++i]);
        } else {
            return usage();
        }
    }

    datakit::addWholeKit(kit);

    if (!kit.write(folder)) return 1;
    std::string icon = folder + "/Data/game_data/icon.bmp";
    if (!kit.leftOut("data\\game_data\\icon.bmp") &&
        (!platform::ensureParentFolders(icon) || !datakit::writeWindowIcon(icon))) {
        std::fprintf(stderr, "mkdata: cannot write %s\n", icon.c_str());
        return 1;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("mkdata: %zu files written to %s in %.2f s\n", kit.fileCount(), folder.c_str(),
                seconds);
    return 0;
}
