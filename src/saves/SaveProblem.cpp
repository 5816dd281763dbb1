// The notices of the save files' problems.
#include "saves/SaveProblem.h"

#include <cctype>

std::string shownFileName(const std::string& gamePath) {
    std::string::size_type slash = gamePath.find_last_of("\\/");
    std::string name = slash == std::string::npos ? gamePath : gamePath.substr(slash + 1);
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, and a plain char above 127 can be negative.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

namespace {
// What the player does about a save that waits, and what holds until then.
const char* const kMakeWritable =
    " MAKE THE FILE WRITABLE: THE NEXT START OR SAVE FINISHES IT, AND NO HERO LOADS OR SAVES "
    "UNTIL THEN.";
}  // namespace

std::string problemNotice(const SaveProblem& problem) {
    const std::string& file = problem.file;
    // There is no default label: a kind added to the enum without a case here gives an empty
    // notice.
    switch (problem.kind) {
        case SaveProblem::None:
            break;
        case SaveProblem::UnfinishedSave:
            return "AN EARLIER SAVE IS WAITING TO BE FINISHED, BUT " + file + " CANNOT BE WRITTEN." +
                   kMakeWritable;
        // This sentence opens with IT and does not say what waits, so it reads properly only after
        // text that has told of the save.
        case SaveProblem::SaveKept:
            return "IT WAITS FOR " + file + ", WHICH CANNOT BE WRITTEN." + kMakeWritable;
        case SaveProblem::StashUnreadable:
            return "THE SHARED STASH " + file +
                   " CANNOT BE READ. MAKE THE FILE READABLE OR PUT BACK A GOOD COPY OF IT.";
        case SaveProblem::StashIsFolder:
            return "A FOLDER STANDS WHERE THE SHARED STASH " + file +
                   " SHOULD BE. MOVE THE FOLDER AWAY TO PLAY WITH AN EMPTY SHARED STASH.";
        case SaveProblem::StashDamaged:
            return "THE SHARED STASH " + file +
                   " IS DAMAGED. PUT BACK A GOOD COPY OF IT, OR MOVE IT AWAY TO PLAY WITH AN "
                   "EMPTY SHARED STASH.";
        case SaveProblem::CannotWrite:
            return file + " CANNOT BE WRITTEN. MAKE THE FILE AND ITS FOLDER WRITABLE.";
        case SaveProblem::LinkToNothing:
            return file +
                   " IS A LINK THAT LEADS TO NOTHING: IT CAN BE NEITHER READ NOR WRITTEN. PUT BACK "
                   "WHAT IT LEADS TO, OR REMOVE THE LINK.";
        case SaveProblem::LinkInACircle:
            return file +
                   " IS A LINK THAT LEADS ROUND IN A CIRCLE: IT CAN BE NEITHER READ NOR WRITTEN. "
                   "REMOVE THE LINK.";
        case SaveProblem::HeroUnreadable:
            return file + " IS MISSING, DAMAGED OR UNREADABLE. THE LOG FILE SAYS WHY.";
        case SaveProblem::StashNotRegular:
            return "THE SHARED STASH " + file +
                   " IS NOT A REGULAR FILE. PUT BACK A GOOD COPY OF IT, OR MOVE IT AWAY TO PLAY "
                   "WITH AN EMPTY SHARED STASH.";
        case SaveProblem::LinkFolderRefused:
            return file +
                   " IS A LINK, AND THE FOLDER OF THE FILE IT LEADS TO CANNOT TAKE THE NEW SAVE. "
                   "NOTHING WAS REPLACED: MAKE THAT FOLDER WRITABLE, OR PUT THE FILE ITSELF IN THE "
                   "SAVE FOLDER.";
        case SaveProblem::LinkShared:
            return file +
                   " IS A LINK TO A FILE THAT ANOTHER SAVE FILE IS OR LEADS TO. NOTHING WAS "
                   "REPLACED: GIVE EACH SAVE FILE A FILE OF ITS OWN.";
    }
    // Reached by None through its break, and by a value that has no case.
    return "";
}
