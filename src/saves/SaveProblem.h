// What keeps the heroes from their save files, in the words the screens tell the player: the
// file, what is wrong with it and what the player can do.
#pragma once
#include <string>

struct SaveProblem {
    enum Kind {
        None,
        // A committed save of a hero and the shared stash is not yet in place: no hero loads
        // or saves until it is, so that no item of the shared stash is lost or doubled.
        UnfinishedSave,
        // The hero's own save, committed and kept beside the files, waits for a file that
        // cannot be replaced; the same rule holds until it is in place.
        SaveKept,
        StashUnreadable,  // the shared stash is there but cannot be opened
        StashIsFolder,    // a folder stands where the shared stash should be
        StashDamaged,     // it opens but does not unpack or fails its checksum
        CannotWrite,      // a save file could not be written; nothing was replaced
        // A save file's name is a link that leads to nothing (what it leads to is gone), or
        // round in a circle: it is not written through, and nothing was replaced.
        LinkToNothing,
        LinkInACircle,
        // The hero's own file is missing, does not read or fails its checks.
        HeroUnreadable,
        // A named pipe, a socket or a device stands where the shared stash should be: it is
        // never opened, and no hero loads until a file is in its place.
        StashNotRegular,
        // A save file is a link, and the folder of the file it leads to cannot take the new
        // file written beside it; nothing was replaced.
        LinkFolderRefused,
        // A save file is a link to the file another file of the same save is or leads to;
        // nothing was replaced.
        LinkShared,
    };
    Kind kind = None;
    std::string file;  // the file's own name as the player sees it in the save folder

    bool operator==(const SaveProblem& other) const {
        return kind == other.kind && file == other.file;
    }
    bool operator!=(const SaveProblem& other) const { return !(*this == other); }
};

// The file's name without its folder, upper case as the game's notices are.
std::string shownFileName(const std::string& gamePath);

// What the message box over the game says after the hero's failed save or load; empty for
// None.
std::string problemNotice(const SaveProblem& problem);
