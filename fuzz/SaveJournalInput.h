// The save journal target's input form, shared by the target and its seed writer: the
// journal's bytes up to the first NUL, then the entries of the save folder, each a kind
// character and a name, separated by NULs.
#pragma once
#include <string>
#include <vector>

namespace journalinput {

const char* const kJournalName = "save.journal";

enum class Kind { File, Folder, Link };

struct Entry {
    Kind kind;
    std::string name;
};

// A name the folder can hold that is not the journal's own.
inline bool usableName(const std::string& name) {
    return !name.empty() && name.size() < 128 && name != "." && name != ".." &&
           name != kJournalName && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

inline Kind kindOf(char c) {
    return c == 'd' ? Kind::Folder : c == 'l' ? Kind::Link : Kind::File;
}

inline char kindCharacter(Kind kind) {
    return kind == Kind::Folder ? 'd' : kind == Kind::Link ? 'l' : 'f';
}

inline void split(const std::string& input, std::string& journal, std::vector<Entry>& entries) {
    std::string::size_type end = input.find('\0');
    journal = input.substr(0, end);
    while (end != std::string::npos) {
        std::string::size_type next = input.find('\0', end + 1);
        std::string entry =
            input.substr(end + 1, next == std::string::npos ? next : next - end - 1);
        end = next;
        if (entry.size() < 2 || !usableName(entry.substr(1))) continue;
        entries.push_back({kindOf(entry[0]), entry.substr(1)});
    }
}

inline std::string join(const std::string& journal, const std::vector<Entry>& entries) {
    std::string input = journal;
    for (const Entry& entry : entries) {
        input += '\0';
        input += kindCharacter(entry.kind);
        input += entry.name;
    }
    return input;
}

}  // namespace journalinput
