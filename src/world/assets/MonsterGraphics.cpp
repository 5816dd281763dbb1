// Loading a monster kind's files and sounds, its colour variants, and its per-mode answers.
#include "world/assets/MonsterGraphics.h"

#include "audio/Sound.h"
#include "common/LoaderError.h"
#include "common/Random.h"
#include "gfx/ColorMixTable.h"
#include "gfx/ImageSheet.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/FramePixels.h"
#include "world/assets/TextureSettings.h"

namespace mg = monstergfx;

namespace {

// Paths this short name no file of the archives (an unset mode).
constexpr std::size_t kShortestPath = 8;
// Sound priorities by kind: attack, death, hit, special.
constexpr int kSoundPriority[mg::kSoundKindCount] = {2, 3, 1, 2};

}  // namespace

// Loads files first, then sounds, then works out anchors, which need the frame sizes of the first
// step. The source is kept by reference for building colour variants later, so it must outlive
// this object.
MonsterGraphics::MonsterGraphics(int kind, EntityGraphicsSource& source)
    : source_(source), kind_(kind) {
    const mg::KindRow& row = mg::kindRow(kind);
    modeFlags_ = mg::modeFlags(kind);
    for (int c = 0; c < mg::kModeCount; ++c) {
        // A skipped column keeps a null file and an empty path, which is what columnFor tests to
        // fall back to the stand mode.
        if (!(modeFlags_ & mg::codeOfColumn(c))) continue;
        if (kind == 15 && c == mg::Hit) continue;
        paths_[c] = mg::animationPath(kind, c);
        files_[c] = source.cl2File(paths_[c]);
        // Frames per direction come from eight direction groups: a file without a frame for
        // every direction would leave a mode with no frames and a death sheet with frame -1.
        if (!files_[c] || files_[c]->frameCount() < kAnimationDirections)
            raiseCannotRead("animation", paths_[c]);
        frameWidths_[c] = files_[c]->frameWidth();
        frameHeights_[c] = files_[c]->frameHeight();
        // This mode's size replaces the one read from the file, and the anchors below and frameOf
        // both use it.
        if (kind == 10 && c == mg::Attack) {
            frameWidths_[c] = 96;
            frameHeights_[c] = 128;
        }
    }
    for (int s = 0; s < mg::kSoundKindCount; ++s) {
        if (row.sounds[s] == 0) continue;
        for (int variant = 1; variant <= 2; ++variant) {
            std::unique_ptr<Sound> sound = source.sound(mg::soundPath(kind, s, variant));
            // Unlike an animation, a missing sound is tolerated: its slot stays null and playSound
            // answers false.
            if (sound) sound->setPositional(true);
            // Two slots to a sound kind: variant 2 of kind 2 lands in slot 2 * 2 + 1 = 5.
            sounds_[2 * s + variant - 1] = std::move(sound);
        }
    }
    for (int c = 0; c < mg::kModeCount; ++c) {
        if (files_[c]) {
            // For kind 10 attacking, x is 96 / 2 - 16 = 32 and y is 128 + 4 - 12 = 120.
            anchors_[2 * c] =
                static_cast<std::uint8_t>(frameWidths_[c] / 2 + mg::anchorAdjustX(kind, c));
            anchors_[2 * c + 1] =
                static_cast<std::uint8_t>(frameHeights_[c] + mg::anchorAdjustY(kind, c) - 12);
        }
        // Kind 0 attacking lasts 12 * 50 = 600. Columns without a file are filled too, but
        // columnFor steers readers away from them.
        durations_[c] = static_cast<std::uint16_t>(row.framesPerDirection[c] * row.frameTime[c]);
    }
}

// Placed here because the header only forward-declares Sound and ImageSheet, and destroying them
// needs their full types.
MonsterGraphics::~MonsterGraphics() = default;

int MonsterGraphics::columnFor(int modeCode) const {
    int column = mg::columnOfCode(modeCode);
    // A monster asking for a mode its kind has no file for (the dark mage walking, the golem
    // hit) shows its stand mode rather than nothing.
    if (!files_[column]) column = mg::Stand;
    return column;
}

// The source's colour mix must be current while the sheets are built and is dropped once they are
// done. An id is recorded even when no mode qualifies for a sheet, so a second request for it
// returns false.
bool MonsterGraphics::buildColourVariant(int colourMixId, bool translate) {
    if (variants_.count(colourMixId)) return false;
    const char* trn = colorMixFileName(colourMixId);
    source_.setColourMix(trn ? trn : "", translate);
    VariantSheets sheets;
    const mg::KindRow& row = mg::kindRow(kind_);
    for (int c = 0; c < mg::kModeCount; ++c) {
        // Only modes of texture kind 2 with a loaded file get a sheet; the rest stay null, and
        // variantTexture returns that null.
        if (paths_[c].size() <= kShortestPath || row.textureKind[c] != 2 || !files_[c]) continue;
        if (c == mg::Death) {
            // Death keeps just the last frame of each direction. With 192 frames, n is 24 and the
            // frames taken are 23, 47 and so on up to 191.
            const int n = files_[c]->frameCount() / kAnimationDirections;
            std::vector<int> last;
            for (int k = 0; k < kAnimationDirections; ++k) last.push_back(n - 1 + k * n);
            sheets[c] = source_.cl2SheetOfFrames(std::move(last), frameWidths_[c], frameHeights_[c],
                                                 paths_[c]);
        } else {
            sheets[c] = source_.cl2Sheet(paths_[c], texturesettings::variantCompression());
        }
    }
    variants_.emplace(colourMixId, std::move(sheets));
    hasVariants_ = true;
    source_.dropColourMix();
    return true;
}

// The sheet stays owned by this object. Null also comes back for a built id whose mode has no
// sheet.
ImageSheet* MonsterGraphics::variantTexture(int modeCode, int colourMixId) const {
    if (!hasVariants_) return nullptr;
    auto it = variants_.find(colourMixId);
    if (it == variants_.end()) return nullptr;
    return it->second[columnFor(modeCode)].get();
}

int MonsterGraphics::textureKind(int modeCode) const {
    return mg::kindRow(kind_).textureKind[columnFor(modeCode)];
}

int MonsterGraphics::framesPerDirection(int modeCode) const {
    return mg::kindRow(kind_).framesPerDirection[columnFor(modeCode)];
}

int MonsterGraphics::frameTime(int modeCode) const {
    return mg::kindRow(kind_).frameTime[columnFor(modeCode)];
}

int MonsterGraphics::animationDuration(int modeCode) const {
    return durations_[columnFor(modeCode)];
}

int MonsterGraphics::anchorX(int modeCode) const {
    return anchors_[2 * columnFor(modeCode)];
}

int MonsterGraphics::anchorY(int modeCode) const {
    return anchors_[2 * columnFor(modeCode) + 1];
}

int MonsterGraphics::frameWidth(int modeCode) const {
    return frameWidths_[columnFor(modeCode)];
}

int MonsterGraphics::frameHeight(int modeCode) const {
    return frameHeights_[columnFor(modeCode)];
}

// The column must already be valid, as columnFor ensures. For kind 0 walking, with 8 frames a
// direction, direction 2 and frame 3 ask for frame 8 * 2 + 3 = 19. The frame is not compared with
// the count per direction here.
bool MonsterGraphics::frameOf(int column, int direction, int frame, FrameInfo& out) const {
    const Cl2Data* file = files_[column].get();
    if (!file || direction < 0 || frame < 0) return false;
    const int perDirection = mg::kindRow(kind_).framesPerDirection[column];
    out.width = frameWidths_[column];
    out.height = frameHeights_[column];
    return file->frameInfo(static_cast<std::uint32_t>(perDirection * direction + frame), out, true);
}

// The result points into the shared scratch record, so the next call overwrites it; copy it to
// keep two at once.
const FrameInfo* MonsterGraphics::frameRect(int modeCode, int direction, int frame) {
    if (!frameOf(columnFor(modeCode), direction, frame, scratch_)) return nullptr;
    return &scratch_;
}

bool MonsterGraphics::isOpaqueAt(int modeCode, int direction, int frame, int x, int y) const {
    // A local record keeps this query from disturbing a pointer handed out by frameRect.
    FrameInfo info;
    if (!frameOf(columnFor(modeCode), direction, frame, info)) return false;
    return framepixels::indexAt(frameruns::Coding::Cl2, info, x, y) > 0;
}

bool MonsterGraphics::playSound(int soundKind, float x, float y, float pitch) {
    if (soundKind < 0 || soundKind >= mg::kSoundKindCount) return false;
    const int variant = crt::rand() & 1;
    // If the drawn variant is missing, the other one is not tried.
    Sound* sound = sounds_[2 * soundKind + variant].get();
    if (!sound) return false;
    sound->setPriority(kSoundPriority[soundKind]);
    if (pitch == 1.0f) return sound->playAt(x, y);
    return sound->play(0, x, y, pitch, false);
}
