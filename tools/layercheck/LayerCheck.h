// The include rules of src/: a table of which folder may include which, read from a Markdown
// table, and the check of every quoted include of a source tree against it.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layercheck {

struct Table {
    // Each folder with the folders its row names.
    std::map<std::string, std::vector<std::string>> rows;
    // The folders in the order of the table.
    std::vector<std::string> order;
};

// Reads the rows "| folder | other other |" that follow the header row "| folder | ...".
// Problems with the table itself (a row named twice, a name that has no row of its own, a row
// that names one at or above itself) are appended to errors.
Table readTable(const std::string& markdown, std::vector<std::string>& errors);

// Every folder a folder may include: itself, its row and, through those rows, everything below.
std::map<std::string, std::set<std::string>> reach(const Table& table);

// Checks every .h and .cpp file below root (the src folder): each quoted include that names a
// file of the tree must point into a folder the including one may reach, and every folder that
// holds sources must have a row. Each problem is one line "path:line: message".
std::vector<std::string> checkTree(const std::string& root, const Table& table);

}  // namespace layercheck
