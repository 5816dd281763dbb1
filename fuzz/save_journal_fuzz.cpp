// The save journal's reader: damaged and hand-made journals beside staged, present and odd
// entries of the save folder, through the finishing of an interrupted save and the clean-up
// after it. Each input checks:
// - nothing outside the save folder changes, whatever names the journal holds;
// - a journal that does not read is removed and nothing else in the folder changes;
// - the only changes are staged entries "<name>.new" moved onto "<name>"; a finished set
//   leaves no journal and is not found again, a failed one keeps its journal;
// - the clean-up removes only temporary and (with no journal left) staged entries of the
//   names the save folder owns, never a folder.
#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SaveJournalInput.h"
#include "platform/AtomicFile.h"
#include "platform/AtomicFileSet.h"

namespace {

using journalinput::Entry;
using journalinput::Kind;

std::string root;
std::string folder;
std::string outside;
std::string journal;

// What an entry is: its kind and, for a file its bytes, for a link its target.
struct Look {
    char kind;
    std::string content;
    bool operator==(const Look& other) const {
        return kind == other.kind && content == other.content;
    }
};
using Snapshot = std::map<std::string, Look>;

std::string readAll(const std::string& path) {
    std::string bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "<unreadable>";
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    std::fclose(f);
    return bytes;
}

Snapshot snapshot(const std::string& path) {
    Snapshot entries;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) abort();
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string full = path + "/" + name;
        struct stat st;
        if (::lstat(full.c_str(), &st) != 0) abort();
        if (S_ISDIR(st.st_mode)) {
            entries[name] = {'d', ""};
        } else if (S_ISLNK(st.st_mode)) {
            char target[512];
            ssize_t n = ::readlink(full.c_str(), target, sizeof target);
            entries[name] = {'l', std::string(target, n > 0 ? std::size_t(n) : 0)};
        } else {
            entries[name] = {'f', readAll(full)};
        }
    }
    ::closedir(dir);
    return entries;
}

void writeFile(const std::string& path, const std::string& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

void makeFolder(const std::string& journalBytes, const std::vector<Entry>& entries) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (::mkdir(folder.c_str(), 0755) != 0) abort();
    writeFile(outside + "/victim", "outside the save folder");
    writeFile(journal, journalBytes);
    for (const Entry& entry : entries) {
        std::string path = folder + "/" + entry.name;
        if (::access(path.c_str(), F_OK) == 0) continue;  // the first of a name stands
        switch (entry.kind) {
            case Kind::File:
                writeFile(path, "bytes of " + entry.name);
                break;
            case Kind::Folder:
                if (::mkdir(path.c_str(), 0755) != 0) abort();
                break;
            case Kind::Link:
                if (::symlink("../outside/victim", path.c_str()) != 0) abort();
                break;
        }
    }
}

Snapshot withoutJournal(Snapshot entries) {
    entries.erase(journalinput::kJournalName);
    return entries;
}

bool endsWith(const std::string& name, const std::string& suffix) {
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Every change from before to after is a staged entry moved onto its name.
void checkOnlyStagedMoved(const Snapshot& before, const Snapshot& after) {
    for (const auto& [name, look] : after) {
        if (name == journalinput::kJournalName) continue;
        auto was = before.find(name);
        if (was != before.end() && was->second == look) continue;
        auto staged = before.find(name + ".new");
        if (staged == before.end() || !(staged->second == look)) abort();
    }
    for (const auto& [name, look] : before) {
        if (name == journalinput::kJournalName || after.count(name)) continue;
        if (!endsWith(name, ".new")) abort();
        auto placed = after.find(name.substr(0, name.size() - 4));
        if (placed == after.end() || !(placed->second == look)) abort();
    }
}

bool ownedName(const std::string& name) {
    for (const char* own : {"save0.chr", "save31.chr", "shared.box", "err.chr", "err.box"}) {
        if (name == own) return true;
    }
    return false;
}

bool leftoverOfOwned(const std::string& name, bool journalPending) {
    if (!journalPending && endsWith(name, ".new"))
        return ownedName(name.substr(0, name.size() - 4));
    std::string::size_type at = name.rfind(".tmp");
    if (at == std::string::npos || name.size() != at + 4 + 6) return false;
    for (std::size_t i = at + 4; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return ownedName(name.substr(0, at));
}

void checkCleanUp() {
    const Snapshot before = snapshot(folder);
    const bool pending = before.count(journalinput::kJournalName) != 0;
    const int removed = platform::removeWriteLeftovers(folder, journal, ownedName);
    const Snapshot after = snapshot(folder);
    int gone = 0;
    for (const auto& [name, look] : before) {
        auto now = after.find(name);
        if (now != after.end()) {
            if (!(now->second == look)) abort();
            continue;
        }
        ++gone;
        if (look.kind == 'd' || !leftoverOfOwned(name, pending)) abort();
    }
    if (after.size() + gone != before.size() || removed != gone) abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static char made[] = "/tmp/korvanth-journal-fuzz-XXXXXX";
    if (!mkdtemp(made)) abort();
    root = made;
    folder = root + "/save";
    outside = root + "/outside";
    journal = folder + "/" + journalinput::kJournalName;
    if (::mkdir(outside.c_str(), 0755) != 0) abort();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    });
    platform::setDiskSync(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string journalBytes;
    std::vector<Entry> entries;
    journalinput::split(std::string(reinterpret_cast<const char*>(data), size), journalBytes,
                        entries);
    makeFolder(journalBytes, entries);
    const Snapshot outsideBefore = snapshot(outside);
    const Snapshot before = snapshot(folder);

    const platform::PendingSet result = platform::finishFileSet(journal);
    const Snapshot after = snapshot(folder);
    if (!(snapshot(outside) == outsideBefore)) abort();
    const bool journalLeft = after.count(journalinput::kJournalName) != 0;
    switch (result) {
        case platform::PendingSet::None:
            abort();  // the journal was there
        case platform::PendingSet::Damaged:
            if (journalLeft || !(withoutJournal(after) == withoutJournal(before))) abort();
            break;
        case platform::PendingSet::Finished:
            if (journalLeft) abort();
            checkOnlyStagedMoved(before, after);
            break;
        case platform::PendingSet::Failed:
            if (!journalLeft) abort();
            checkOnlyStagedMoved(before, after);
            break;
    }
    // Finished or dropped is done with: the next save finds nothing pending.
    const platform::PendingSet again = platform::finishFileSet(journal);
    if (result != platform::PendingSet::Failed && again != platform::PendingSet::None) abort();

    checkCleanUp();
    if (!(snapshot(outside) == outsideBefore)) abort();
    return 0;
}
