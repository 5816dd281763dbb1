// A journal beside the files makes their replacement one step: staged copies are flushed
// first, the journal's atomic appearance commits them, and renames finish the work. Whoever
// finds the journal later (after a crash) repeats the renames that had not happened.
#include "platform/AtomicFileSet.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

namespace platform {
namespace {

const char* const kJournalFirstLine = "korvanth file set";
const char* const kJournalLastLine = "end";
const char* const kStagedSuffix = ".new";
const char* const kTempSuffix = ".tmp";
constexpr std::size_t kTempRandomLength = 6;  // mkstemp's XXXXXX
constexpr std::size_t kLargestJournal = 64 * 1024;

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

// A name the journal may carry: one plain entry of its own folder.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The names of a readable journal; false when it is missing its frame or holds a bad name:
// one that leaves the folder, or the journal's own, which its last step would delete.
bool readJournal(const std::string& journal, std::vector<std::string>& names) {
    // Read without waiting: a named pipe in the journal's place is no journal.
    std::vector<std::uint8_t> bytes;
    if (readRegularFile(journal, kLargestJournal, bytes) != ReadResult::Read) return false;
    std::string text(bytes.begin(), bytes.end());
    text = text.substr(0, text.find('\0'));
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kJournalFirstLine) return false;
    bool ended = false;
    while (std::getline(lines, line)) {
        if (ended) return false;
        if (line == kJournalLastLine) {
            ended = true;
        } else if (plainName(line) && line != baseName(journal)) {
            names.push_back(line);
        } else {
            return false;
        }
    }
    return ended && !names.empty();
}

std::string journalText(const std::vector<FileBytes>& files) {
    std::string text = std::string(kJournalFirstLine) + "\n";
    for (const FileBytes& file : files) text += baseName(file.hostPath) + "\n";
    return text + kJournalLastLine + "\n";
}

void removeStaged(const std::vector<FileBytes>& files, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) ::unlink((files[i].hostPath + kStagedSuffix).c_str());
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

}  // namespace

PendingSet finishFileSet(const std::string& journal, PendingDetail* detail) {
    if (!entryExists(journal)) return PendingSet::None;
    std::vector<std::string> names;
    if (!readJournal(journal, names)) {
        ::unlink(journal.c_str());
        return PendingSet::Damaged;
    }
    std::string folder = folderOf(journal);
    auto failed = [&](const std::string& name) {
        const int error = errno;
        if (detail) {
            *detail = PendingDetail{};
            detail->error = error;
            detail->failedName = name;
            for (const std::string& waiting : names) {
                if (entryExists(inFolder(folder, waiting + kStagedSuffix)))
                    detail->waiting.push_back(waiting);
            }
        }
        return PendingSet::Failed;
    };
    for (const std::string& name : names) {
        std::string staged = inFolder(folder, name + kStagedSuffix);
        // A staged file that is gone was put in place before the interruption.
        if (!entryExists(staged)) continue;
        if (::rename(staged.c_str(), inFolder(folder, name).c_str()) != 0) return failed(name);
    }
    // The renames must be on disk before the journal that would repeat them is gone.
    syncFolder(folder);
    if (::unlink(journal.c_str()) != 0) return failed(baseName(journal));
    return PendingSet::Finished;
}

bool fileSetWaits(const std::string& journal, PendingDetail* detail) {
    std::vector<std::string> names;
    if (!entryExists(journal) || !readJournal(journal, names)) return false;
    if (detail) {
        *detail = PendingDetail{};
        const std::string folder = folderOf(journal);
        for (const std::string& name : names) {
            if (entryExists(inFolder(folder, name + kStagedSuffix)))
                detail->waiting.push_back(name);
        }
        detail->failedName = detail->waiting.empty() ? baseName(journal) : detail->waiting[0];
    }
    return true;
}

FileSetResult replaceFilesTogether(const std::string& journal,
                                   const std::vector<FileBytes>& files) {
    FileSetResult result;
    if (finishFileSet(journal) == PendingSet::Failed) return result;
    std::string folder = folderOf(journal);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const FileBytes& file = files[i];
        if (folderOf(file.hostPath) != folder || !replaceable(file.hostPath) ||
            !writeFileDurably(file.hostPath + kStagedSuffix, file.data, file.size)) {
            removeStaged(files, i + 1);
            result.failedFile = static_cast<int>(i);
            return result;
        }
    }
    syncFolder(folder);
    std::string text = journalText(files);
    if (!writeFileAtomically(journal, text.data(), text.size())) {
        removeStaged(files, files.size());
        return result;
    }
    // Committed: from here on the set is saved, whatever happens to this process.
    result.committed = true;
    result.ok = finishFileSet(journal, &result.pending) == PendingSet::Finished;
    if (!result.ok) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (baseName(files[i].hostPath) == result.pending.failedName)
                result.failedFile = static_cast<int>(i);
        }
    }
    return result;
}

int removeWriteLeftovers(const std::string& folder, const std::string& journal,
                         const std::function<bool(const std::string&)>& owned) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    bool pending = entryExists(journal);
    std::vector<std::string> leftovers;
    while (struct dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (isTempName(name, owned) || (!pending && isStagedName(name, owned))) {
            leftovers.push_back(name);
        }
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& name : leftovers) {
        // unlink never removes a folder, whatever its name.
        if (::unlink(inFolder(folder, name).c_str()) == 0) ++removed;
    }
    return removed;
}

}  // namespace platform
