// The layer check over small trees: allowed includes pass, an upward one is named with its
// file and line, and a table that names a folder below itself is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "layercheck/LayerCheck.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The rows run from the bottom layer up, since a row may name just folders that already have a row
// above it. world/assets has a row of its own and is not covered by the one for world.
const char* kTable =
    "# Layers\n"
    "\n"
    "| folder | may include |\n"
    "|---|---|\n"
    "| base | |\n"
    "| world | base |\n"
    "| world/assets | base |\n"
    "| app | world |\n";

void write(const fs::path& path, const std::string& text) {
    // An ofstream does not create folders, so they must exist before the file is opened. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk when
    // checkTree reads it.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

layercheck::Table table(const std::string& text, std::vector<std::string>& errors) {
    return layercheck::readTable(text, errors);
}

// The row of app names world alone; base comes in through the row of world, and a folder also
// reaches itself. A shared path prefix grants nothing: neither world nor world/assets reaches the
// other.
TEST(LayerCheckTest, ReachIsTransitiveAndSubFoldersStandApart) {
    std::vector<std::string> errors;
    const auto reach = layercheck::reach(table(kTable, errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(reach.at("app"), (std::set<std::string>{"app", "world", "base"}));
    EXPECT_EQ(reach.at("world").count("world/assets"), 0u);
    EXPECT_EQ(reach.at("world/assets").count("world"), 0u);
}

TEST(LayerCheckTest, NamesEveryIncludeAgainstTheTableWithItsFileAndLine) {
    testsupport::TempDir dir(false);
    const fs::path src = fs::path(dir.path()) / "src";
    write(src / "base/Log.h", "#pragma once\n");
    write(src / "world/Level.h", "#pragma once\n#include \"base/Log.h\"\n#include <vector>\n");
    write(src / "world/assets/Cache.h", "#pragma once\n#include \"world/assets/Other.h\"\n");
    write(src / "world/assets/Other.h", "#pragma once\n");
    // base is not in app's own row, so this passes by the transitive reach; the <vector> above
    // passes without a row.
    write(src / "app/Main.cpp", "#include \"world/Level.h\"\n#include \"base/Log.h\"\n");
    std::vector<std::string> errors;
    const auto t = table(kTable, errors);
    EXPECT_TRUE(layercheck::checkTree(src.string(), t).empty());

    // A planted upward include, a sideways one and one through a relative path.
    write(src / "base/Log.cpp", "// log\n\n#  include \"world/Level.h\"\n");
    // An include without the folder's full path is resolved from the including file:
    // assets/Cache.h in world lands in world/assets, and ../Level.h in world/assets lands in
    // world.
    write(src / "world/Level.cpp", "#include \"assets/Cache.h\"\n");
    write(src / "world/assets/Cache.cpp", "#include \"../Level.h\"\n");
    const auto problems = layercheck::checkTree(src.string(), t);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "base/Log.cpp:3: base may not include world (\"world/Level.h\")");
    EXPECT_EQ(problems[1], "world/Level.cpp:1: world may not include world/assets (\"assets/Cache.h\")");
    EXPECT_EQ(problems[2], "world/assets/Cache.cpp:1: world/assets may not include world (\"../Level.h\")");
}

TEST(LayerCheckTest, AFolderWithoutARowIsReportedOnce) {
    testsupport::TempDir dir(false);
    const fs::path src = fs::path(dir.path()) / "src";
    write(src / "base/Log.h", "#pragma once\n");
    write(src / "extra/A.h", "#include \"base/Log.h\"\n");
    write(src / "extra/B.h", "#include \"base/Log.h\"\n");
    std::vector<std::string> errors;
    const auto problems = layercheck::checkTree(src.string(), table(kTable, errors));
    // Both A.h and B.h lie in extra, yet one problem is expected, placed at the include in A.h.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "extra/A.h:1: folder 'extra' has no row in the layer table");
}

TEST(LayerCheckTest, RefusesTablesThatCouldCloseACircle) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"| folder | may include |\n|---|---|\n| a | b |\n| b | |\n",
         "table line 3: a names b, which has no row above it"},
        {"| folder | may include |\n|---|---|\n| a | a2 |\n",
         "table line 3: a names a2, which has no row above it"},
        {"| folder | may include |\n|---|---|\n| a | |\n| a | |\n", "table line 4: a has two rows"},
        {"no table here\n", "table: no rows under a '| folder |' header"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        table(c.text, errors);
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_EQ(errors[0], c.error);
    }
}

}  // namespace
