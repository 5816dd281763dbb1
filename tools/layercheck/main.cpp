// Checks the includes of a source tree against its layer table:
// layercheck <src folder> [<table file>] (the table defaults to <src folder>/LAYERS.md).
// Prints one line a problem and exits 1 when there is any, 2 when it cannot read the table.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "layercheck/LayerCheck.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: layercheck <src folder> [<table file>]\n");
        return 2;
    }
    const std::string root = argv[1];
    const std::string tablePath = argc == 3 ? argv[2] : root + "/LAYERS.md";
    std::ifstream in(tablePath);
    if (!in) {
        std::fprintf(stderr, "layercheck: cannot read %s\n", tablePath.c_str());
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();

    std::vector<std::string> problems;
    const layercheck::Table table = layercheck::readTable(text.str(), problems);
    for (const std::string& p : layercheck::checkTree(root, table)) problems.push_back(p);
    for (const std::string& p : problems) std::printf("%s\n", p.c_str());
    if (!problems.empty()) {
        std::printf("layercheck: %zu include(s) or row(s) against %s\n", problems.size(),
                    tablePath.c_str());
        return 1;
    }
    std::printf("layercheck: every include under %s keeps to %s\n", root.c_str(),
                tablePath.c_str());
    return 0;
}
