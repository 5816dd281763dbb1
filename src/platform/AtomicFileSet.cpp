// A journal beside the files makes their replacement one step: staged copies are flushed
// first, the journal's atomic appearance commits them, and renames finish the work. Whoever
// finds the journal later (after a crash) repeats the renames that had not happened.
//
// The journal: "korvanth file set", one line for each file, "end". A file's line is its name
// in the journal's folder, or, when that name is a link, "<name> -> <target>": the full path of
// the file the link led to at the commit, which is the one replaced, from "<target>.new" beside
// it ('\' and line breaks of the path written as "\\" and "\n").
//
// A journal is damaged (removed, nothing renamed) when a name leaves the folder or is the
// journal's own, or a target is the journal. A target is renamed over only while the named
// link in the folder still leads to it, all links followed, and only from its own
// "<target>.new"; a plain name that has become a link since its file was staged beside it is
// never renamed over. Every name is checked before the first rename, so that a journal made by
// hand, or one whose links were moved or made since, renames nothing; it then waits (Failed,
// linkMoved) for its names to be what they were, as a committed save must not be dropped half
// in place.
#include "platform/AtomicFileSet.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace platform {
namespace {

const char* const kJournalFirstLine = "korvanth file set";
const char* const kJournalLastLine = "end";
const char* const kLinkArrow = " -> ";
const char* const kStagedSuffix = ".new";
const char* const kTempSuffix = ".tmp";
constexpr std::size_t kTempRandomLength = 6;  // mkstemp's XXXXXX
constexpr std::size_t kLargestJournal = 64 * 1024;

// One file of a set: its name in the journal's folder and, when that name is a link, the file
// it leads to, which is the one replaced.
struct Place {
    std::string name;
    std::string target;  // a full path; empty when the name itself is replaced
};

std::string baseName(const std::string& hostPath) {
    std::string::size_type slash = hostPath.find_last_of('/');
    return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

std::string inFolder(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

bool entryExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The path with every link followed; empty (errno set) when it cannot be.
std::string realPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return std::string();
    std::string result = real;
    std::free(real);
    return result;
}

std::string placePath(const std::string& folder, const Place& place) {
    return place.target.empty() ? inFolder(folder, place.name) : place.target;
}

std::string stagedPath(const std::string& folder, const Place& place) {
    return placePath(folder, place) + kStagedSuffix;
}

// A name the journal may carry: one plain entry of its own folder.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string escapedPath(const std::string& path) {
    std::string text;
    for (char c : path) {
        if (c == '\\') {
            text += "\\\\";
        } else if (c == '\n') {
            text += "\\n";
        } else {
            text += c;
        }
    }
    return text;
}

bool unescapedPath(const std::string& text, std::string& path) {
    path.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            path += text[i];
        } else if (i + 1 < text.size() && (text[i + 1] == '\\' || text[i + 1] == 'n')) {
            path += text[++i] == 'n' ? '\n' : '\\';
        } else {
            return false;
        }
    }
    return true;
}

// One line of a journal: "<name>" or "<name> -> <target>". A name never holds '/', so the
// first one begins the target.
bool readEntry(const std::string& line, const std::string& journalName,
               const std::string& journalPath, Place& place) {
    place = Place{};
    const std::string::size_type slash = line.find('/');
    if (slash == std::string::npos) {
        place.name = line;
    } else {
        const std::size_t arrow = std::strlen(kLinkArrow);
        if (slash < arrow || line.compare(slash - arrow, arrow, kLinkArrow) != 0) return false;
        place.name = line.substr(0, slash - arrow);
        if (!unescapedPath(line.substr(slash), place.target) || place.target == journalPath) {
            return false;
        }
    }
    return plainName(place.name) && place.name != journalName;
}

// The files of a readable journal; false when it is missing its frame or holds a bad line.
bool readJournal(const std::string& journal, std::vector<Place>& places) {
    // Read without waiting: a named pipe in the journal's place is no journal.
    std::vector<std::uint8_t> bytes;
    if (readRegularFile(journal, kLargestJournal, bytes) != ReadResult::Read) return false;
    std::string text(bytes.begin(), bytes.end());
    text = text.substr(0, text.find('\0'));
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kJournalFirstLine) return false;
    const std::string journalName = baseName(journal);
    const std::string journalPath = realPath(journal);
    bool ended = false;
    while (std::getline(lines, line)) {
        if (ended) return false;
        Place place;
        if (line == kJournalLastLine) {
            ended = true;
        } else if (readEntry(line, journalName, journalPath, place)) {
            places.push_back(place);
        } else {
            return false;
        }
    }
    return ended && !places.empty();
}

std::string journalText(const std::vector<Place>& places) {
    std::string text = std::string(kJournalFirstLine) + "\n";
    for (const Place& place : places) {
        text += place.name;
        if (!place.target.empty()) text += kLinkArrow + escapedPath(place.target);
        text += "\n";
    }
    return text + kJournalLastLine + "\n";
}

// The folders whose entries a set creates and renames: the journal's and its targets'.
std::vector<std::string> setFolders(const std::string& folder, const std::vector<Place>& places) {
    std::vector<std::string> folders = {folder};
    for (const Place& place : places) {
        if (place.target.empty()) continue;
        const std::string targetFolder = folderOf(place.target);
        if (std::find(folders.begin(), folders.end(), targetFolder) == folders.end()) {
            folders.push_back(targetFolder);
        }
    }
    return folders;
}

void syncFolders(const std::string& folder, const std::vector<Place>& places) {
    for (const std::string& each : setFolders(folder, places)) syncFolder(each);
}

// What waits of a committed set: the files whose staged copy is still there.
PendingDetail waitingDetail(const std::string& folder, const std::vector<Place>& places) {
    PendingDetail detail;
    for (const Place& place : places) {
        if (entryExists(stagedPath(folder, place)))
            detail.waiting.push_back(place.target.empty() ? place.name : place.target);
    }
    return detail;
}

bool isLink(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Whether the name in the folder is a link that leads to target, every link followed.
bool linkLeadsTo(const std::string& link, const std::string& target, int& error) {
    error = 0;
    struct stat st;
    if (::lstat(link.c_str(), &st) != 0) {
        error = errno;
        return false;
    }
    if (!S_ISLNK(st.st_mode)) return false;
    const std::string real = realPath(link);
    if (real.empty()) error = errno;
    return !real.empty() && real == target;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The link of a set that would be saved where another file of the set is, or its staged copy,
// or the journal, is (the later of two links); -1 when there is none. The folder's own names
// are distinct, so only a link can meet another file: the same path, or the same file by two
// names (a folder that ignores case, a hard link).
int sharedPlace(const std::string& folder, const std::string& journal,
                const std::vector<Place>& places) {
    std::string realFolder = realPath(folder);
    if (realFolder.empty()) realFolder = folder;
    auto path = [&](const Place& place) {
        return place.target.empty() ? inFolder(realFolder, place.name) : place.target;
    };
    const std::string journalPath = inFolder(realFolder, baseName(journal));
    auto meet = [](const std::string& one, const std::string& other) {
        return one == other || one + kStagedSuffix == other || one == other + kStagedSuffix ||
               sameFile(one, other);
    };
    for (std::size_t j = 0; j < places.size(); ++j) {
        const bool link = !places[j].target.empty();
        if (link &&
            (path(places[j]) == journalPath || path(places[j]) + kStagedSuffix == journalPath)) {
            return static_cast<int>(j);
        }
        for (std::size_t i = 0; i < j; ++i) {
            if ((link || !places[i].target.empty()) && meet(path(places[i]), path(places[j]))) {
                return static_cast<int>(link ? j : i);
            }
        }
    }
    return -1;
}

void removeStaged(const std::string& folder, const std::vector<Place>& places, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) ::unlink(stagedPath(folder, places[i]).c_str());
}

bool isTempName(const std::string& name, const std::function<bool(const std::string&)>& owned) {
    std::string::size_type at = name.rfind(kTempSuffix);
    if (at == std::string::npos || name.size() != at + 4 + kTempRandomLength) return false;
    for (std::size_t i = at + 4; i < name.size(); ++i) {
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    }
    return owned(name.substr(0, at));
}

bool isStagedName(const std::string& name, const std::function<bool(const std::string&)>& owned) {
    std::size_t suffix = std::char_traits<char>::length(kStagedSuffix);
    if (name.size() <= suffix || name.compare(name.size() - suffix, suffix, kStagedSuffix) != 0) {
        return false;
    }
    return owned(name.substr(0, name.size() - suffix));
}

// The entries of folder that are leftovers of the names owned accepts.
std::vector<std::string> leftoversIn(const std::string& folder, bool pending,
                                     const std::function<bool(const std::string&)>& owned,
                                     std::vector<std::string>* ownedNames) {
    std::vector<std::string> leftovers;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return leftovers;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (isTempName(name, owned) || (!pending && isStagedName(name, owned))) {
            leftovers.push_back(name);
        } else if (ownedNames && owned(name)) {
            ownedNames->push_back(name);
        }
    }
    ::closedir(dir);
    return leftovers;
}

}  // namespace

PendingSet finishFileSet(const std::string& journal, PendingDetail* detail) {
    if (!entryExists(journal)) return PendingSet::None;
    std::vector<Place> places;
    if (!readJournal(journal, places)) {
        ::unlink(journal.c_str());
        return PendingSet::Damaged;
    }
    const std::string folder = folderOf(journal);
    auto failed = [&](const Place& place, int error, bool linkMoved) {
        if (detail) {
            *detail = waitingDetail(folder, places);
            detail->error = error;
            detail->failedName = place.name;
            detail->failedTarget = place.target;
            detail->linkMoved = linkMoved;
        }
        return PendingSet::Failed;
    };
    // Every link is checked before anything moves: the set is put in place whole or not at all.
    for (const Place& place : places) {
        if (!entryExists(stagedPath(folder, place))) continue;
        const std::string name = inFolder(folder, place.name);
        int error = 0;
        if (place.target.empty() ? isLink(name) : !linkLeadsTo(name, place.target, error)) {
            return failed(place, error, true);
        }
    }
    for (const Place& place : places) {
        const std::string staged = stagedPath(folder, place);
        // A staged file that is gone was put in place before the interruption.
        if (!entryExists(staged)) continue;
        if (::rename(staged.c_str(), placePath(folder, place).c_str()) != 0) {
            return failed(place, errno, false);
        }
    }
    // The renames must be on disk before the journal that would repeat them is gone.
    syncFolders(folder, places);
    if (::unlink(journal.c_str()) != 0) return failed(Place{baseName(journal), ""}, errno, false);
    return PendingSet::Finished;
}

bool fileSetWaits(const std::string& journal, PendingDetail* detail) {
    std::vector<Place> places;
    if (!entryExists(journal) || !readJournal(journal, places)) return false;
    if (detail) {
        const std::string folder = folderOf(journal);
        *detail = waitingDetail(folder, places);
        detail->failedName = baseName(journal);
        for (const Place& place : places) {
            if (!entryExists(stagedPath(folder, place))) continue;
            detail->failedName = place.name;
            detail->failedTarget = place.target;
            break;
        }
    }
    return true;
}

FileSetResult replaceFilesTogether(const std::string& journal,
                                   const std::vector<FileBytes>& files) {
    FileSetResult result;
    if (finishFileSet(journal) == PendingSet::Failed) return result;
    const std::string folder = folderOf(journal);
    std::vector<Place> places;
    auto refuse = [&](std::size_t file, WriteStop stop, int error) {
        result.failedFile = static_cast<int>(file);
        result.failure.stop = stop;
        result.failure.error = error;
        if (file < places.size()) {
            result.failure.place = placePath(folder, places[file]);
            result.failure.link = !places[file].target.empty();
        } else {
            result.failure.place = files[file].hostPath;
        }
        return result;
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string& hostPath = files[i].hostPath;
        if (folderOf(hostPath) != folder || !replaceable(hostPath)) {
            return refuse(i, WriteStop::NotReplaceable, 0);
        }
        const WritePlace at = writePlace(hostPath);
        if (at.path.empty()) {
            result.failure.link = true;
            return refuse(i, WriteStop::CannotWrite, at.error);
        }
        places.push_back({baseName(hostPath), at.link ? at.path : std::string()});
    }
    const int shared = sharedPlace(folder, journal, places);
    if (shared >= 0) return refuse(static_cast<std::size_t>(shared), WriteStop::SharedPlace, 0);
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!writeFileDurably(stagedPath(folder, places[i]), files[i].data, files[i].size)) {
            const int error = errno;
            removeStaged(folder, places, i + 1);
            return refuse(i, WriteStop::CannotWrite, error);
        }
    }
    syncFolders(folder, places);
    std::string text = journalText(places);
    if (!writeFileAtomically(journal, text.data(), text.size(), &result.failure)) {
        removeStaged(folder, places, places.size());
        return result;
    }
    // Committed: from here on the set is saved, whatever happens to this process.
    result.committed = true;
    result.ok = finishFileSet(journal, &result.pending) == PendingSet::Finished;
    if (!result.ok) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (places[i].name == result.pending.failedName)
                result.failedFile = static_cast<int>(i);
        }
    }
    return result;
}

int removeWriteLeftovers(const std::string& folder, const std::string& journal,
                         const std::function<bool(const std::string&)>& owned) {
    const bool pending = entryExists(journal);
    std::vector<std::string> ownedNames;
    int removed = 0;
    for (const std::string& name : leftoversIn(folder, pending, owned, &ownedNames)) {
        // unlink never removes a folder, whatever its name.
        if (::unlink(inFolder(folder, name).c_str()) == 0) ++removed;
    }
    // An owned name that is a link is written beside the file it leads to: what was left there.
    for (const std::string& name : ownedNames) {
        const WritePlace at = writePlace(inFolder(folder, name));
        if (!at.link || at.path.empty()) continue;
        const std::string targetName = baseName(at.path);
        const std::string targetFolder = folderOf(at.path);
        auto isTarget = [&](const std::string& each) { return each == targetName; };
        for (const std::string& leftover : leftoversIn(targetFolder, pending, isTarget, nullptr)) {
            const std::string path = inFolder(targetFolder, leftover);
            struct stat st;
            if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                ::unlink(path.c_str()) == 0) {
                ++removed;
            }
        }
    }
    return removed;
}

}  // namespace platform
