// The CD drives that hold a disc, as folders the game can read its archives from.
#pragma once
#include <string>
#include <vector>

namespace platform {

// For each CD drive SDL reports (in SDL's order) that holds a disc, the folder where the
// disc's files are: the mount point of the drive's device, or the drive's name itself
// when that is a folder (as with sdl12-compat's fake drive). Drives without a disc or
// without a mount point are left out. Needs SDL initialised with SDL_INIT_CDROM.
std::vector<std::string> discFolders();

// The mount point of device in a mount table of the /proc/mounts format ("" when the
// device is not mounted). Devices are compared by the files they resolve to, so a
// symbolic link such as /dev/cdrom finds /dev/sr0.
std::string mountPointOf(const std::string& device, const std::string& mountTable);

}  // namespace platform
