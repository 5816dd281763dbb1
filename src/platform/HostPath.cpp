// Case-insensitive resolution of game paths on a case-sensitive file system.
#include "platform/HostPath.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <vector>

namespace platform {
namespace {

// Empty elements are dropped, so doubled or trailing separators leave no trace: "\Data\\a.chr"
// gives "Data" and "a.chr". The leading separator is lost too, which is why resolvePath looks at
// the first character itself.
std::vector<std::string> splitElements(const std::string& path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of folder whose name equals element without regard to case; an
// exact match wins over a folded one.
std::string matchEntry(const std::string& folder, const std::string& element) {
    std::string exact = folder.empty() ? element : folder + "/" + element;
    if (exists(exact)) return element;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    // A folder that cannot be opened, such as one not made yet, leaves the element's spelling as
    // given.
    if (!dir) return element;
    std::string found = element;
    while (struct dirent* entry = ::readdir(dir)) {
        // Among several entries differing only in case, the first one readdir returns is taken.
        if (::strcasecmp(entry->d_name, element.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

}  // namespace

std::string resolvePath(const std::string& gamePath) {
    bool absolute = !gamePath.empty() && (gamePath[0] == '/' || gamePath[0] == '\\');
    std::string result = absolute ? "/" : "";
    std::string folder = absolute ? "/" : "";
    for (const std::string& element : splitElements(gamePath)) {
        if (element == "." || element == "..") {
            // "." and ".." are copied without a disk lookup and are not collapsed.
            result += (result.empty() || result == "/") ? element : "/" + element;
        } else {
            std::string name = matchEntry(folder == "/" ? "/" : folder, element);
            if (result.empty() || result == "/") {
                result += name;
            } else {
                result += "/" + name;
            }
        }
        // The next element is searched for under the spelling found on disk: with a folder "Data",
        // "data\x.chr" looks for "x.chr" in "Data".
        folder = result;
    }
    return result;
}

bool ensureParentFolders(const std::string& hostPath) {
    std::string::size_type slash = hostPath.find_last_of('/');
    // The parent is the working directory or the root, so the recursion ends here.
    if (slash == std::string::npos || slash == 0) return true;
    std::string folder = hostPath.substr(0, slash);
    if (exists(folder)) return true;
    // mkdir makes one level only, so for "a/b/c.chr" the folder "a" must be made before "a/b".
    if (!ensureParentFolders(folder)) return false;
    // EEXIST counts as success because something else may have made the folder since the test
    // above.
    return ::mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

}  // namespace platform
