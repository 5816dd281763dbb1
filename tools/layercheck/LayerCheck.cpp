// Reads the layer table and walks the source tree's includes.
#include "layercheck/LayerCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace layercheck {
namespace {

// Checks which folder includes which, using plain text scanning. The Markdown table is parsed into
// rows that refer only upwards, and anything else is reported; those rows are expanded into the
// full set of folders each one may reach, and every quoted include found in the tree is looked up
// in the set of its file's folder. Folder names are compared as strings, relative to the root and
// with forward slashes, so the table has to spell them that way. Problems are collected as text
// and do not stop the run.
std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The cells of a Markdown table row, without the outer bars.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    std::string t = trim(line);
    if (t.size() < 2 || t.front() != '|') return out;
    t = t.substr(1);
    // Dropping the closing bar keeps it from ending a cell of its own: "| gfx | |" yields "gfx"
    // and an empty cell, a folder that may include only itself.
    if (!t.empty() && t.back() == '|') t.pop_back();
    std::stringstream in(t);
    std::string cell;
    while (std::getline(in, cell, '|')) out.push_back(trim(cell));
    return out;
}

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string w;
    while (in >> w) {
        // A pair of backticks with nothing between them becomes the empty name, which is what
        // folderOf gives for files directly in the root. A lone backtick is kept as it is.
        if (w.size() > 1 && w.front() == '`' && w.back() == '`') w = w.substr(1, w.size() - 2);
        out.push_back(w);
    }
    return out;
}

// The folder of a path relative to the root, "" for the root itself.
std::string folderOf(const fs::path& relative) {
    return relative.parent_path().generic_string();
}

}  // namespace

Table readTable(const std::string& markdown, std::vector<std::string>& errors) {
    Table table;
    std::stringstream in(markdown);
    std::string line;
    bool inTable = false;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        const std::vector<std::string> row = cells(line);
        if (row.size() < 2) {
            inTable = false;
            continue;
        }
        if (!inTable) {
            // Until a row starts with exactly "folder", rows are passed over, so other tables in
            // the document do no harm. A line that is not a row ends the table, and a later header
            // can open another.
            inTable = row[0] == "folder";
            continue;
        }
        if (row[0].find_first_not_of("-: ") == std::string::npos) continue;  // the rule
        const std::string folder = words(row[0]).empty() ? "" : words(row[0])[0];
        if (table.rows.count(folder)) {
            // The first row stays in force and the second is dropped whole, its names unchecked.
            errors.push_back("table line " + std::to_string(lineNumber) + ": " + folder +
                             " has two rows");
            continue;
        }
        // A row may name only folders whose rows stand above it.
        for (const std::string& lower : words(row[1])) {
            if (!table.rows.count(lower)) {
                errors.push_back("table line " + std::to_string(lineNumber) + ": " + folder +
                                 " names " + lower + ", which has no row above it");
            }
        }
        // The row is stored only now, so a folder that names itself is reported above too. Names
        // without a row are kept here, and reach passes over them.
        table.rows[folder] = words(row[1]);
        table.order.push_back(folder);
    }
    if (table.rows.empty()) errors.push_back("table: no rows under a '| folder |' header");
    return table;
}

std::map<std::string, std::set<std::string>> reach(const Table& table) {
    std::map<std::string, std::set<std::string>> out;
    // Rows name only rows above them, so one pass in table order closes every set.
    for (const std::string& folder : table.order) {
        // With rows base, gfx (base) and game (gfx), game takes over the finished set of gfx and
        // so reaches base as well. The reference stays valid because a std::map does not move its
        // elements.
        std::set<std::string>& mine = out[folder];
        mine.insert(folder);
        for (const std::string& lower : table.rows.at(folder)) {
            auto it = out.find(lower);
            if (it != out.end()) mine.insert(it->second.begin(), it->second.end());
        }
    }
    return out;
}

std::vector<std::string> checkTree(const std::string& rootName, const Table& table) {
    std::vector<std::string> problems;
    const fs::path root(rootName);
    const auto allowed = reach(table);

    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext == ".h" || ext == ".cpp") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the report the same on each run.
    std::sort(files.begin(), files.end());

    std::set<std::string> unlisted;
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, root);
        const std::string from = folderOf(relative);
        const auto mine = allowed.find(from);
        if (mine == allowed.end()) {
            // A folder without a row is reported once, at its first file, and the includes of its
            // files are not checked.
            if (unlisted.insert(from).second) {
                problems.push_back(relative.generic_string() + ":1: folder '" + from +
                                   "' has no row in the layer table");
            }
            continue;
        }
        std::ifstream in(file);
        std::string line;
        int lineNumber = 0;
        while (std::getline(in, line)) {
            ++lineNumber;
            const std::string t = trim(line);
            // Lines are matched as text and conditions are not evaluated, so an include counts in
            // whichever branch of an #if it stands. Spaces before and after the # are accepted.
            if (t.rfind("#", 0) != 0) continue;
            const std::string directive = trim(t.substr(1));
            if (directive.rfind("include", 0) != 0) continue;
            const auto open = directive.find('"');
            if (open == std::string::npos) continue;
            const auto close = directive.find('"', open + 1);
            if (close == std::string::npos) continue;
            const std::string name = directive.substr(open + 1, close - open - 1);
            // A quoted include names a file beside the includer or below the root.
            fs::path target;
            if (fs::exists(file.parent_path() / name)) {
                // Both sides are made canonical so that ".." in the name, a relative root or a
                // symbolic link still leaves a path comparable with the table's folders.
                target = fs::relative(fs::weakly_canonical(file.parent_path() / name),
                                      fs::weakly_canonical(root));
            } else if (fs::exists(root / name)) {
                target = fs::path(name).lexically_normal();
            } else {
                continue;  // a library's header
            }
            const std::string to = folderOf(target);
            // Includes within one folder pass because reach puts each folder in its own set. A
            // target folder that has no row is in no set, so including it is reported here.
            if (mine->second.count(to)) continue;
            problems.push_back(relative.generic_string() + ":" + std::to_string(lineNumber) +
                               ": " + from + " may not include " + to + " (\"" + name + "\")");
        }
    }
    return problems;
}

}  // namespace layercheck
