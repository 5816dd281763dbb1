// Several files of one folder replaced as one: after a crash or a failure at any moment
// they are all the old ones or all the new ones, once the next finishFileSet has run.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/AtomicFile.h"

namespace platform {

struct FileBytes {
    // Every file of a set is named in the journal's folder. A name that is a link to a regular
    // file is saved into the file it leads to, staged beside that file (writePlace): the link
    // stays.
    std::string hostPath;
    const void* data;
    std::size_t size;
};

// What a committed set that could not be put in place waits for.
struct PendingDetail {
    // The files whose "<file>.new" is still staged: a name of the journal's folder, or, for a
    // name that is a link, the full path of the file it leads to.
    std::vector<std::string> waiting;
    std::string failedName;    // the name that could not be replaced, or the journal's
    std::string failedTarget;  // when failedName is a link: the file it led to at the commit
    // failedName no longer leads to failedTarget (moved, removed, or its drive not mounted), or,
    // with no failedTarget, it has become a link since its file was staged beside it: nothing
    // was renamed, and the set waits for the name to be what it was at the commit.
    bool linkMoved = false;
    int error = 0;  // errno of that step
};

struct FileSetResult {
    bool ok = false;
    int failedFile = -1;  // the file that could not be staged or replaced; -1 for the journal
    // The set was committed but not all put in place: its journal stays, and the next
    // finishFileSet completes it once it can.
    bool committed = false;
    PendingDetail pending;  // when committed and not ok
    WriteFailure failure;   // when not committed: why failedFile (or the journal) was not written
};

// Stages each file as "<file>.new" flushed to disk beside the file it replaces, then writes the
// journal (atomically): from that moment the set counts as saved. Then renames the staged files
// into place and removes the journal. Nothing is replaced when a file cannot be staged, when its
// place is held by something that is not a regular file, when a link leads to the file another
// file of the set is or leads to, or when the journal cannot be written.
// A journal left by an earlier set is finished first; when it cannot be, nothing is written.
FileSetResult replaceFilesTogether(const std::string& journalHostPath,
                                   const std::vector<FileBytes>& files);

enum class PendingSet {
    None,      // no journal: nothing was interrupted after its commit
    Finished,  // an interrupted set was put in place
    Damaged,   // the journal could not be read; it was removed and nothing renamed
    Failed,    // a staged file could not be put in place; the journal stays for a later try
};

// Puts in place the staged files of a set whose journal was written and removes the journal.
// A file a link led to at the commit is replaced only while that link still leads to it, and
// only by its own "<file>.new"; a name that was no link at the commit is never renamed over
// once it is one. Otherwise nothing of the set is renamed and it is Failed (linkMoved). On Failed,
// detail (when given) tells what still waits and what could not be done.
PendingSet finishFileSet(const std::string& journalHostPath, PendingDetail* detail = nullptr);

// Whether a committed set waits to be put in place (its journal is there and reads), touching
// nothing. detail (when given) tells the staged names still waiting and, as failedName, the
// first of them, where the renames stopped (the journal's own name when only its removal is
// left); error stays 0, as nothing was tried.
bool fileSetWaits(const std::string& journalHostPath, PendingDetail* detail = nullptr);

// Removes in folder what interrupted writes left of the files whose names `owned` accepts:
// temporary files "<name>.tmpXXXXXX" and, unless a journal is pending, staged "<name>.new"
// files of a set that was never committed. For an owned name that is a link to a regular file,
// the same leftovers of the file it leads to, beside that file (regular files only there).
// Anything else is left alone. Answers the number of files removed.
int removeWriteLeftovers(const std::string& folder, const std::string& journalHostPath,
                         const std::function<bool(const std::string&)>& owned);

}  // namespace platform
