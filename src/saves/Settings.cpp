// The settings buffer: width, height, full screen, desktop size and frame rate at fixed places.
#include "saves/Settings.h"

#include <strings.h>

#include "common/ByteBuffer.h"
#include "platform/AtomicFile.h"
#include "platform/AtomicFileSet.h"
#include "platform/HostPath.h"
#include "ports/GameOptions.h"
#include "saves/SaveManager.h"

namespace {
// Keeps the video mode and frame rate between runs as one short record, built and read in the
// settings buffer that SaveManager owns. The record carries no tags, so the order and width of the
// fields are the format: save and load must change together. Both clear the shared buffer first,
// so whatever it held before is lost.
const char* const kSettingsFile = "Data\\game_data\\settings.chuj";
}

namespace Settings {

bool save(const std::vector<DisplayMode>& modes, std::size_t currentIndex, bool fullScreen,
          std::int32_t framesPerSecond) {
    ByteBuffer& buffer = SaveManager::instance().settingsBuffer();
    buffer.clear();
    // An empty list is refused too, as index 0 is not below size 0. The buffer is already cleared
    // by then, but the file is not touched.
    if (currentIndex >= modes.size()) return false;
    const DisplayMode& mode = modes[currentIndex];
    buffer.setCursor(0);
    buffer.writeInt32(mode.width);
    buffer.writeInt32(mode.height);
    buffer.writeByte(fullScreen ? 1 : 0);
    buffer.writeByte(mode.desktop ? 1 : 0);
    buffer.writeInt32(framesPerSecond);
    // What a write killed before this one left beside the file goes first.
    std::string hostPath = platform::resolvePath(kSettingsFile);
    // The filter accepts only the settings file's name, in upper or lower case, so leftovers under
    // other names in the folder do not match.
    platform::removeWriteLeftovers(
        platform::folderOf(hostPath), std::string(),
        [](const std::string& name) { return ::strcasecmp(name.c_str(), "settings.chuj") == 0; });
    return buffer.saveFile(kSettingsFile);
}

bool save() {
    const GameOptions& o = GameOptions::instance();
    return save(o.displayModes, o.displayModeIndex, o.fullScreen, o.framesPerSecond);
}

bool load(std::int32_t& width, std::int32_t& height, std::int32_t& framesPerSecond, bool& desktop,
          bool& fullScreen) {
    ByteBuffer& buffer = SaveManager::instance().settingsBuffer();
    buffer.clear();
    // Returns before the first assignment, so the caller's defaults survive a failed load.
    if (!buffer.loadFile(kSettingsFile)) return false;
    buffer.setCursor(0);
    width = buffer.readInt32();
    height = buffer.readInt32();
    // Full screen comes before desktop in the record, the reverse of the parameter order.
    fullScreen = buffer.readByte() != 0;
    desktop = buffer.readByte() != 0;
    framesPerSecond = buffer.readInt32();
    return true;
}

}  // namespace Settings
