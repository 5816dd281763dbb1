// The program's entry point: opens the run log, runs the application, closes the log.
#include <cstdio>

#include "app/Log.h"
#include "platform/HostPath.h"

int main(int argc, char** argv) {
    Log::open();
    // The application and its game container come next; until then the start stops where
    // the first archive would be opened.
    std::FILE* data = std::fopen(platform::resolvePath("Data\\game_data\\data.mpq").c_str(), "rb");
    int code = 0;
    if (!data) {
        std::fprintf(stderr, "Gamecontainer error: Cannot find data.mpq\n");
        code = 2;
    } else {
        std::fclose(data);
    }
    Log::close();
    return code;
}
