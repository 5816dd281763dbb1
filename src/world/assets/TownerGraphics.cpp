// Loading a town person's animations.
#include "world/assets/TownerGraphics.h"

#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/FramePixels.h"
#include "world/assets/TownerGraphicsTable.h"

namespace {
// The cow stands lower in its frames than the people do.
constexpr int kCowType = 2;
constexpr int kCowLift = 22;
}  // namespace

// A file the source does not deliver stays null and its sizes count as 0. The anchors and duration
// worked out for it are never seen, because the accessors ask hasFile first and then answer 0.
TownerGraphics::TownerGraphics(int type, EntityGraphicsSource& source) : type_(type) {
    const townergfx::TownerRow& row = townergfx::townerRow(type);
    typeFlag_ = townergfx::typeFlag(type);
    hasSecondFile_ = row.walks;
    for (int n = 0; n < (row.walks ? 2 : 1); ++n) {
        files_[n] = source.celFile(townergfx::filePath(type, n));
        const int w = files_[n] ? files_[n]->frameWidth() : 0;
        const int h = files_[n] ? files_[n]->frameHeight() : 0;
        anchors_[2 * n] = static_cast<std::uint8_t>(w / 2);
        int y = h - 12;
        if (n == 0 && type == kCowType) y -= kCowLift;
        // For a standing frame 96 high the anchor is 96 - 12 = 84, and 62 for the cow. It is
        // stored in one byte, so it must stay within 0 to 255.
        anchors_[2 * n + 1] = static_cast<std::uint8_t>(y);
        // The time of one full round in one direction: 18 frames of 200 give 3600.
        durations_[n] = row.framesPerDirection[n] * row.frameTime[n];
    }
}

TownerGraphics::~TownerGraphics() = default;

int TownerGraphics::framesPerDirection(int n) const {
    return n >= 0 && n < 2 ? townergfx::townerRow(type_).framesPerDirection[n] : 0;
}

bool TownerGraphics::isOpaqueAt(int file, int direction, int frame, int x, int y) const {
    if (!hasFile(file) || direction < 0 || frame < 0) return false;
    FrameInfo info;
    // Directions follow each other in the file: with 18 frames per direction, direction 2, frame 5
    // is frame 41.
    const int n = framesPerDirection(file) * direction + frame;
    if (!files_[file]->frameInfo(static_cast<std::uint32_t>(n), info, false)) return false;
    return framepixels::indexAt(frameruns::Coding::Cel, info, x, y) >= 0;
}
